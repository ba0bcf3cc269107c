/*
 * Turns queued atlas descriptors into textures found by name. Loading is a chain: the worker reads
 * one descriptor, its completion parses and adds the atlas, and that starts the next read. Regions
 * of the same name on several pages of an atlas become levels of one texture.
 */
#include "platform/display/AssetManager.h"

#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Pictures.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {
namespace {

std::shared_ptr<TexturePage> pageOf(const nlohmann::json& entry,
                                    const std::filesystem::path& folder) {
    const auto file = folder / entry.at("file").get<std::string>();
    // With an error code given, a failed lookup reads as false instead of throwing, so it too ends
    // in an `AssetError`.
    if (std::error_code failure; !std::filesystem::is_regular_file(file, failure)) {
        throw AssetError(file);
    }
    const int width = entry.at("width");
    const int height = entry.at("height");
    return std::make_shared<TexturePage>(width, height, [file, width, height] {
        Bitmap pixels = loadPicture(file);
        // The page was created with the descriptor's size before the picture was read, so a
        // picture of another size is refused.
        if (pixels.width != width || pixels.height != height) {
            throw AssetError(file);
        }
        return pixels;
    });
}

std::map<std::string, Texture> texturesOf(const nlohmann::json& atlas,
                                          const std::filesystem::path& folder) {
    std::map<std::string, Texture> textures;
    for (const auto& entry : atlas.at("pages")) {
        const auto page = pageOf(entry, folder);
        for (const auto& [name, region] : entry.at("regions").items()) {
            const auto& size = atlas.at("textures").at(name);
            // Finds the same texture again when another page has the name: pages of scale 2 and
            // then 1 give one texture with levels 1 and 2.
            Texture& texture = textures[name];
            texture.size = {size.at("width"), size.at("height")};
            texture.levels.push_back({entry.at("scale"),
                                      page,
                                      {region.at(0), region.at(1), region.at(2), region.at(3)}});
            std::ranges::sort(texture.levels, {}, &Texture::Level::scale);
        }
    }
    return textures;
}

} // namespace

void AssetManager::enqueue(std::filesystem::path descriptor) {
    _queue.push_back(std::move(descriptor));
}

void AssetManager::loadQueue(std::function<void(double)> onProgress) {
    _onProgress = std::move(onProgress);
    loadNext();
}

// With one of four atlases loaded, this reports 0.25. An empty queue reports 1 straight away,
// which also avoids dividing by zero. `_loaded` is not reset, so a later `loadQueue` takes only
// what was added since.
void AssetManager::loadNext() {
    if (_loaded == _queue.size()) {
        _onProgress(1);
        return;
    }
    _onProgress(static_cast<double>(_loaded) / static_cast<double>(_queue.size()));
    const std::filesystem::path& descriptor = _queue[_loaded];
    // The job copies the path, as the queue may grow and move its elements meanwhile. An
    // unreadable file becomes empty text, which fails to parse and so ends in an `AssetError`.
    _reading = Runtime::current().devices.worker->compute(
        [descriptor] { return readFile(descriptor).value_or(""); },
        [this](const std::string& text) {
            Runtime::current().require([&] {
                addAtlas(_queue[_loaded++], text);
                loadNext();
            });
        });
}

void AssetManager::addAtlas(const std::filesystem::path& descriptor, std::string_view text) {
    try {
        for (auto& [name, texture] :
             texturesOf(nlohmann::json::parse(text), descriptor.parent_path())) {
            // The atlas is complete before its first texture is stored, so a broken one adds
            // nothing. A later atlas replaces a name, while earlier holders keep their old
            // texture.
            _textures[name] = std::make_shared<Texture>(std::move(texture));
        }
    } catch (const nlohmann::json::exception&) {
        throw AssetError(descriptor);
    }
}

TexturePtr AssetManager::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end()) {
        return found->second;
    }
    log::error("Missing texture: {}", name);
    return Texture::fromBitmap(Bitmap(1, 1));
}

} // namespace platform
