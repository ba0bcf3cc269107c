// A picture from the web, stretched over a box. Nothing shows until it has come.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class RemoteImage : public DisplayObject {
public:
    RemoteImage(const std::string& url, Size size);

    [[nodiscard]] Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void paint(Painter& painter) const override;

private:
    Size _size;
    TexturePtr _texture;
    Handle _fetch;
};

} // namespace platform
