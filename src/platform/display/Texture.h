// Pictures ready to be drawn, and the pages of pixels that they are cut from.
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/display/Geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

/// What a renderer uploads as one GPU texture. A page can always give its pixels again, which is
/// how textures come back after a lost context.
class TexturePage {
public:
    /// A page that holds no pixels: they are loaded when a renderer first draws from it.
    TexturePage(int width, int height, std::function<Bitmap()> load);

    /// A page that holds its pixels, and can be written to.
    explicit TexturePage(Bitmap pixels);

    /// A page of white ink, transparent until written to. It holds only the alpha of its pixels,
    /// which is all that text needs, in a quarter of the memory.
    [[nodiscard]] static std::shared_ptr<TexturePage> ofInk(int width, int height);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] std::shared_ptr<const Bitmap> pixels() const;

    /// Those of an area in whole pixels, as `takeChanges` gives it.
    [[nodiscard]] Bitmap pixelsIn(const Rect& area) const;

    /// Only the alpha of the picture is written to a page of ink.
    void write(const Bitmap& picture, int x, int y);

    /// The area written to since the last call, for the renderer to upload again.
    [[nodiscard]] std::optional<Rect> takeChanges();

private:
    int _width;
    int _height;
    std::function<Bitmap()> _load;
    std::shared_ptr<Bitmap> _pixels;
    /// Row by row, for a page of ink.
    std::vector<std::uint8_t> _alpha;
    std::optional<Rect> _changes;
};

struct Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// One picture at one or more resolutions. Its size is in texture points.
struct Texture {
    struct Level {
        /// Pixels per texture point.
        double scale = 1;
        std::shared_ptr<TexturePage> page;
        Rect region;
    };

    /// A texture with `scale` pixels of the bitmap to each point.
    [[nodiscard]] static TexturePtr fromBitmap(Bitmap bitmap, double scale = 1);

    /// The smallest level that needs no enlarging, or else the largest.
    [[nodiscard]] const Level& levelFor(double pixelsPerPoint) const;

    Size size;
    /// By rising scale; never empty.
    std::vector<Level> levels;
};

} // namespace platform
