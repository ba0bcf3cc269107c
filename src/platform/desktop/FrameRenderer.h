// Draws frames with one of SDL's renderers, and keeps a texture for each page in use.
#pragma once

#include "platform/display/Frame.h"

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FrameRenderer {
public:
    /// SDL's renderer must outlive this one.
    explicit FrameRenderer(SDL_Renderer& renderer) : _renderer(&renderer) {}

    /// Clears the target to black and draws the frame with its top left corner at that pixel.
    /// Throws `AssetError` when a page cannot be loaded.
    void draw(const Frame& frame, int left = 0, int top = 0);

    /// For a lost context: every page is uploaded again when it is next drawn.
    void dropTextures() { _textures.clear(); }

private:
    using TexturePointer = std::shared_ptr<SDL_Texture>;

    struct Upload {
        TexturePointer texture;
        std::uint64_t lastFrame = 0;
    };

    void dropIdleTextures(const Frame& frame);
    void drawBatch(const Batch& batch);
    SDL_Texture* textureOf(const std::shared_ptr<TexturePage>& page);
    TexturePointer upload(const TexturePage& page);

    SDL_Renderer* _renderer;
    std::map<std::weak_ptr<TexturePage>, Upload, std::owner_less<>> _textures;
    /// Two triangles to a quad, for as many quads as the largest batch so far.
    std::vector<int> _indices;
    std::uint64_t _frameNumber = 0;
};

} // namespace platform
