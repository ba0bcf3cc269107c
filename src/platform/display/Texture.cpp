#include "platform/display/Texture.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace platform {

TexturePage::TexturePage(int width, int height, std::function<Bitmap()> load)
    : _width(width), _height(height), _load(std::move(load)) {}

TexturePage::TexturePage(Bitmap pixels)
    : _width(pixels.width), _height(pixels.height),
      _pixels(std::make_shared<Bitmap>(std::move(pixels))) {}

std::shared_ptr<const Bitmap> TexturePage::pixels() const {
    return _pixels ? _pixels : std::make_shared<Bitmap>(_load());
}

void TexturePage::write(const Bitmap& picture, int x, int y) {
    assert(_pixels && x + picture.width <= _width && y + picture.height <= _height);
    for (int row = 0; row < picture.height; ++row) {
        std::copy_n(picture.at(0, row), picture.width * Bitmap::BYTES_PER_PIXEL,
                    _pixels->at(x, y + row));
    }
    const Rect area = Rect::ofPixels(x, y, picture.width, picture.height);
    _changes = _changes ? _changes->united(area) : area;
}

std::optional<Rect> TexturePage::takeChanges() {
    return std::exchange(_changes, std::nullopt);
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    const double width = bitmap.width;
    const double height = bitmap.height;
    const Level level{
        scale, std::make_shared<TexturePage>(std::move(bitmap)), {0, 0, width, height}};
    return std::make_shared<Texture>(Texture{{width / scale, height / scale}, {level}});
}

const Texture::Level& Texture::levelFor(double pixelsPerPoint) const {
    // Nobody sees so slight an enlargement, and it spares a page four times as large.
    constexpr double TOLERANCE = 1.03;
    const auto found = std::ranges::find_if(
        levels, [=](const Level& level) { return level.scale * TOLERANCE >= pixelsPerPoint; });
    return found != levels.end() ? *found : levels.back();
}

} // namespace platform
