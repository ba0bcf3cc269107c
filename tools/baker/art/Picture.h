// A rectangle of pixels, and what the baker does with one between drawing and saving it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace belote {

/// Pixels are cairo's: premultiplied alpha, red, green and blue in one 32-bit word.
class Picture {
public:
    using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Picture() = default;
    Picture(int width, int height);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }

    /// A cairo context that draws into this picture, which must outlive it.
    [[nodiscard]] Canvas canvas();

    /// Copies `source` to (x, y) and repeats its edges `margin` pixels outward.
    void paste(const Picture& source, int x, int y, int margin);

    /// Straight alpha, with colours bled into clear pixels so that filtering leaves no dark fringe.
    void saveQoi(const std::filesystem::path& file) const;
    void savePng(const std::filesystem::path& file);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

} // namespace belote
