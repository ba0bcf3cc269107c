// Writes a clip as a WAV file: uncompressed, mono, 16 bits.
#pragma once

#include "baker/sounds/Clip.h"

#include <filesystem>

namespace belote {

/// The samples must lie between -1 and 1. Throws when the file cannot be written.
void writeWaveFile(const Clip& clip, const std::filesystem::path& path);

} // namespace belote
