#include "platform/desktop/FrameRenderer.h"

#include "platform/desktop/Sdl.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// How many pixels of pages are kept although the frame does not draw from them. Enough for the
/// small pages of the popups and buttons of a screen; a large page is read again in a few
/// milliseconds, and kept idle it would cost megabytes.
constexpr double IDLE_SCREENFULS = 0.5;

constexpr int CORNERS = 4;
constexpr std::array QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// The pixels fill the area.
void copyPixels(const Bitmap& pixels, const SDL_Rect& area, SDL_Texture* texture) {
    SDL_UpdateTexture(texture, &area, pixels.pixels.data(), pixels.width * Bitmap::BYTES_PER_PIXEL);
}

} // namespace

void FrameRenderer::draw(const Frame& frame, int left, int top) {
    dropIdleTextures(frame);
    const SDL_Rect viewport{left, top, frame.width, frame.height};
    SDL_RenderSetViewport(_renderer, &viewport);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const Batch& batch : frame.batches) {
        drawBatch(batch);
    }
}

// Pages that come and go, like a popup's, stay; those of a screen long left, or of another scale,
// make room. This runs before the frame's new pages are loaded, so the two never add up.
void FrameRenderer::dropIdleTextures(const Frame& frame) {
    ++_frameNumber;
    std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });
    std::multimap<std::uint64_t, std::shared_ptr<TexturePage>, std::greater<>> idleLatestFirst;
    for (auto& [weakPage, upload] : _textures) {
        const auto page = weakPage.lock();
        if (std::ranges::count(frame.batches, page, &Batch::page) > 0) {
            upload.lastFrame = _frameNumber;
        } else {
            idleLatestFirst.emplace(upload.lastFrame, page);
        }
    }
    auto sparePixels = static_cast<std::int64_t>(IDLE_SCREENFULS * frame.width * frame.height);
    for (const auto& [lastFrame, page] : idleLatestFirst) {
        sparePixels -= std::int64_t{page->width()} * page->height();
        if (sparePixels < 0) {
            _textures.erase(page);
        }
    }
}

void FrameRenderer::drawBatch(const Batch& batch) {
    const int vertices = static_cast<int>(batch.vertices.size());
    const std::size_t indices = vertices / CORNERS * QUAD_TRIANGLES.size();
    while (_indices.size() < indices) {
        const int firstCorner = static_cast<int>(_indices.size() / QUAD_TRIANGLES.size()) * CORNERS;
        for (const int corner : QUAD_TRIANGLES) {
            _indices.push_back(firstCorner + corner);
        }
    }
    SDL_Texture* texture = batch.page ? textureOf(batch.page) : nullptr;
    const SDL_Rect clip = toSdl(batch.clip);
    SDL_RenderSetClipRect(_renderer, &clip);
    const Vertex& first = batch.vertices.front();
    SDL_RenderGeometryRaw(_renderer, texture, &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex),
                          &first.u, sizeof(Vertex), vertices, _indices.data(),
                          static_cast<int>(indices), sizeof(int));
}

SDL_Texture* FrameRenderer::textureOf(const std::shared_ptr<TexturePage>& page) {
    const std::optional<Rect> changes = page->takeChanges();
    auto& [texture, lastFrame] = _textures[page];
    lastFrame = _frameNumber;
    if (!texture) {
        texture = upload(*page);
    } else if (changes) {
        copyPixels(page->pixelsIn(*changes), toSdl(*changes), texture.get());
    }
    return texture.get();
}

FrameRenderer::TexturePointer FrameRenderer::upload(const TexturePage& page) {
    const auto pixels = page.pixels();
    sdl::Texture texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, page.width(), page.height()));
    if (!texture) {
        throw sdl::Error("Cannot make a texture");
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    copyPixels(*pixels, {0, 0, page.width(), page.height()}, texture.get());
    return texture;
}

} // namespace platform
