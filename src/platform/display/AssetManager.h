// Serves textures by name from atlases, whichever of them holds the name.
#pragma once

#include "platform/core/Handle.h"
#include "platform/display/Texture.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// An atlas is a JSON descriptor beside its pages. Loading reads the descriptors and checks that
/// the pages are there; a page's pixels are read only if it comes to be drawn.
class AssetManager {
public:
    void enqueue(std::filesystem::path descriptor);

    /// Loads what is queued, reporting progress from 0 to exactly 1. When an atlas cannot be
    /// loaded the run fails.
    void loadQueue(std::function<void(double)> onProgress);

    /// A missing texture is logged as an error, and an empty one stands in for it.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;

private:
    void loadNext();
    void addAtlas(const std::filesystem::path& descriptor, std::string_view text);

    std::vector<std::filesystem::path> _queue;
    std::size_t _loaded = 0;
    std::function<void(double)> _onProgress;
    Handle _reading;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

} // namespace platform
