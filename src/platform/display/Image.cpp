/*
 * Paints quads, pictures and nine-slice pictures by turning each into rectangles for a Painter. A
 * picture asks its texture for the level that suits the scale on screen, then pairs a region of
 * that level's page with an area in its own coordinates. The nine-slice picture first cuts both
 * axes into three parts. The same cuts serve painting and the way back from a drawn point to the
 * texture, so the two agree.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

#include <algorithm>

namespace platform {
namespace {

/// The four cuts along one axis of a nine-slice picture, in its texture and as drawn.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> drawn;
};

// With a texture 30 long, a grid from 10 to 20 and scale 1, a length of 100 is cut at 0, 10, 90
// and 100. A length of 10 halves the ends, giving 0, 5, 5 and 10, and leaves the middle empty.
Cuts cutsOf(double textureLength, double gridStart, double gridEnd, double scale, double length) {
    gridStart = std::min(gridStart, textureLength);
    gridEnd = std::min(gridEnd, textureLength);
    const double fixed = gridStart + textureLength - gridEnd;
    // A picture smaller than its two ends squeezes them.
    const double endScale = fixed > 0 ? std::min(scale, length / fixed) : scale;
    return {{0, gridStart, gridEnd, textureLength},
            {0, gridStart * endScale, length - (textureLength - gridEnd) * endScale, length}};
}

Rect cell(const std::array<double, 4>& columns, const std::array<double, 4>& rows,
          std::size_t column, std::size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column],
            rows[row + 1] - rows[row]};
}

/// From a length as drawn back to the texture, through the cuts.
double sourceOf(const Cuts& cuts, double drawn) {
    // The first and last parts also take points outside the picture and carry their slope on. With
    // drawn cuts 0, 10, 90, 100 and source cuts 0, 10, 20, 30, a drawn 50 lies halfway through the
    // middle and gives 15.
    for (std::size_t part = 0; part < 3; ++part) {
        const double start = cuts.drawn.at(part);
        const double end = cuts.drawn.at(part + 1);
        if (drawn < end || part == 2) {
            const double share = end > start ? (drawn - start) / (end - start) : 0;
            return cuts.source.at(part) + share * (cuts.source.at(part + 1) - cuts.source.at(part));
        }
    }
    return drawn;
}

} // namespace

Quad::Quad(double width, double height, Color color)
    : cornerColors{color, color, color, color}, _size{width, height} {}

void Quad::paint(Painter& painter) const {
    painter.fill(localBounds(), cornerColors);
}

Rect Image::localBounds() const {
    return {0, 0, texture->size.width, texture->size.height};
}

void Image::paint(Painter& painter) const {
    const Texture::Level& level = texture->levelFor(painter.state.transform.largestScale());
    painter.draw(level.page, level.region, localBounds(), color, Snap::NO);
}

// The size is read through the member, as the parameter has been moved from by then; this relies
// on `_texture` being declared before `_size`.
Scale9Image::Scale9Image(TexturePtr texture, Rect grid, double textureScale)
    : _texture(std::move(texture)), _grid(grid),
      _textureScale(textureScale), _size{_texture->size.width * textureScale,
                                         _texture->size.height * textureScale} {}

Point Scale9Image::texturePointAt(Point point) const {
    const Size natural = _texture->size;
    return {sourceOf(cutsOf(natural.width, _grid.x, _grid.right(), _textureScale, _size.width),
                     point.x),
            sourceOf(cutsOf(natural.height, _grid.y, _grid.bottom(), _textureScale, _size.height),
                     point.y)};
}

void Scale9Image::paint(Painter& painter) const {
    const Size natural = _texture->size;
    // One texture point covers `_textureScale` units, so a transform of 2 with a texture scale of
    // 0.5 needs just 1 pixel per point.
    const Texture::Level& level =
        _texture->levelFor(painter.state.transform.largestScale() * _textureScale);
    // From texture points to page pixels: a picture 30 points wide in a region 60 wide at x 100
    // has its cut at 10 moved to 120.
    const Matrix toPage{.a = level.region.width / natural.width,
                        .d = level.region.height / natural.height,
                        .tx = level.region.x,
                        .ty = level.region.y};
    const Cuts columns = cutsOf(natural.width, _grid.x, _grid.right(), _textureScale, _size.width);
    const Cuts rows = cutsOf(natural.height, _grid.y, _grid.bottom(), _textureScale, _size.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.draw(level.page, toPage.apply(cell(columns.source, rows.source, column, row)),
                         cell(columns.drawn, rows.drawn, column, row), WHITE, Snap::YES);
        }
    }
}

} // namespace platform
