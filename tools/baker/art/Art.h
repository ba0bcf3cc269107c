// Bakes the atlases and the pictures that are files of their own.
#pragma once

#include <filesystem>
#include <vector>

namespace belote {

struct ArtSettings {
    std::filesystem::path sources;
    std::filesystem::path courtFigures;
    std::vector<std::filesystem::path> fonts;
    /// When not empty: where to write a contact sheet of each group and a PNG of each texture.
    std::filesystem::path previews;
};

void bakeArt(const ArtSettings& settings, const std::filesystem::path& outDir);

} // namespace belote
