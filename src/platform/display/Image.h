// The plain leaves of the display tree: coloured quads, pictures and nine-slice pictures.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <array>

namespace platform {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE);

    [[nodiscard]] Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void setWidth(double width) override { _size.width = width; }
    void setHeight(double height) override { _size.height = height; }
    void paint(Painter& painter) const override;

    /// Top left, top right, bottom right, bottom left.
    std::array<Color, 4> cornerColors;

private:
    Size _size;
};

/// As large as its texture, whichever that is at the moment.
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture) : texture(std::move(texture)) {}

    [[nodiscard]] Rect localBounds() const override;
    void paint(Painter& painter) const override;

    /// Never null.
    TexturePtr texture;
    /// Multiplies the texture's colours.
    Color color = WHITE;
};

/// A picture whose corners keep their size while its edges and centre stretch.
class Scale9Image : public DisplayObject {
public:
    /// `grid` is the stretchable centre in texture points; the image starts at its natural size.
    Scale9Image(TexturePtr texture, Rect grid, double textureScale);

    [[nodiscard]] Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void setWidth(double width) override { _size.width = width; }
    void setHeight(double height) override { _size.height = height; }
    void paint(Painter& painter) const override;

    [[nodiscard]] const TexturePtr& texture() const { return _texture; }

    /// The point of the texture that is drawn at a point of the picture's own coordinates.
    [[nodiscard]] Point texturePointAt(Point point) const;

private:
    TexturePtr _texture;
    Rect _grid;
    double _textureScale;
    Size _size;
};

} // namespace platform
