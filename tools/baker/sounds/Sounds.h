// The game's sound effects, synthesised from a table of recipes.
#pragma once

#include <filesystem>

namespace belote {

/// Writes every effect to `outDir`/sounds/NAME.wav, the same bytes at every run.
/// Throws when a file cannot be written.
void bakeSounds(const std::filesystem::path& outDir);

} // namespace belote
