/*
 * Starts fetching a picture on construction and paints it once it has become a texture.
 */
#include "platform/controls/RemoteImage.h"

#include "platform/display/Painter.h"
#include "platform/runtime/Pictures.h"

namespace platform {

// `_texture` is declared before `_fetch`, so it already exists when the callback assigns it.
RemoteImage::RemoteImage(const std::string& url, Size size)
    : _size(size), _fetch(fetchPicture(url, [this](Bitmap picture) {
          _texture = Texture::fromBitmap(std::move(picture));
      })) {}

void RemoteImage::paint(Painter& painter) const {
    if (_texture) {
        const Texture::Level& level = _texture->levels.front();
        painter.draw(level.page, level.region, localBounds(), WHITE, Snap::NO);
    }
}

} // namespace platform
