/*
 * Holds pages of pixels and picks the level of a texture that suits a scale. A page has one of
 * three sources: a bitmap in memory, a function that loads one on demand, or an ink page that
 * stores alpha alone. Writes go to the first and last kinds and gather into one changed box, which
 * `takeChanges` hands over and clears. A Texture measures itself in points, while its levels point
 * at regions of pages in pixels.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace platform {

// Nothing is loaded here, so the size given must be that of the bitmap to come.
TexturePage::TexturePage(int width, int height, std::function<Bitmap()> load)
    : _width(width), _height(height), _load(std::move(load)) {}

TexturePage::TexturePage(Bitmap pixels)
    : _width(pixels.width), _height(pixels.height),
      _pixels(std::make_shared<Bitmap>(std::move(pixels))) {}

// A filled `_alpha` is what marks an ink page, so neither side may be 0. The page starts out fully
// transparent.
std::shared_ptr<TexturePage> TexturePage::ofInk(int width, int height) {
    auto page = std::make_shared<TexturePage>(width, height, nullptr);
    page->_alpha.resize(static_cast<std::size_t>(width) * height);
    return page;
}

std::shared_ptr<const Bitmap> TexturePage::pixels() const {
    if (_pixels) {
        return _pixels;
    }
    // A loaded bitmap is not kept: each call loads it again, and the caller holds the only
    // reference.
    return std::make_shared<Bitmap>(
        _alpha.empty() ? _load() : pixelsIn(Rect::ofPixels(0, 0, _width, _height)));
}

// For bitmap and ink pages only, and the area must lie within the page. Fractions of its position
// and size are cut off.
Bitmap TexturePage::pixelsIn(const Rect& area) const {
    const int left = static_cast<int>(area.x);
    const int top = static_cast<int>(area.y);
    Bitmap picture(static_cast<int>(area.width), static_cast<int>(area.height));
    for (int row = 0; row < picture.height; ++row) {
        if (_pixels) {
            std::copy_n(_pixels->at(left, top + row), picture.width * Bitmap::BYTES_PER_PIXEL,
                        picture.at(0, row));
            continue;
        }
        // In a page 256 wide, left 10 on page row 3 is index 778.
        const std::uint8_t* alpha = &_alpha[static_cast<std::size_t>(top + row) * _width + left];
        for (int column = 0; column < picture.width; ++column) {
            std::uint8_t* pixel = picture.at(column, row);
            // White, so that filtering at the edge of the ink mixes in no dark.
            std::fill_n(pixel, 3, 0xFF);
            pixel[3] = alpha[column];
        }
    }
    return picture;
}

void TexturePage::write(const Bitmap& picture, int x, int y) {
    // Pages that load on demand hold nothing to write to. Negative positions are not caught here,
    // so callers must keep to the page.
    assert((_pixels || !_alpha.empty()) && x + picture.width <= _width &&
           y + picture.height <= _height);
    for (int row = 0; row < picture.height; ++row) {
        if (_pixels) {
            std::copy_n(picture.at(0, row), picture.width * Bitmap::BYTES_PER_PIXEL,
                        _pixels->at(x, y + row));
            continue;
        }
        std::uint8_t* alpha = &_alpha[static_cast<std::size_t>(y + row) * _width + x];
        for (int column = 0; column < picture.width; ++column) {
            // An ink page drops the picture's colours.
            alpha[column] = picture.at(column, row)[3];
        }
    }
    const Rect area = Rect::ofPixels(x, y, picture.width, picture.height);
    // One box spans all writes since the last take, so it may include untouched pixels between
    // them.
    _changes = _changes ? _changes->united(area) : area;
}

std::optional<Rect> TexturePage::takeChanges() {
    return std::exchange(_changes, std::nullopt);
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Read before the bitmap is moved into its page.
    const double width = bitmap.width;
    const double height = bitmap.height;
    const Level level{
        scale, std::make_shared<TexturePage>(std::move(bitmap)), {0, 0, width, height}};
    return std::make_shared<Texture>(Texture{{width / scale, height / scale}, {level}});
}

const Texture::Level& Texture::levelFor(double pixelsPerPoint) const {
    // Nobody sees so slight an enlargement, and it spares a page four times as large.
    constexpr double TOLERANCE = 1.03;
    // Needs at least one level, in rising order of scale. With levels 1 and 2, a need of 1.02
    // takes 1, 1.5 takes 2, and 3 falls back to 2, the last.
    const auto found = std::ranges::find_if(
        levels, [=](const Level& level) { return level.scale * TOLERANCE >= pixelsPerPoint; });
    return found != levels.end() ? *found : levels.back();
}

} // namespace platform
