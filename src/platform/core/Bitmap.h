// A picture in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Bitmap {
    static constexpr int BYTES_PER_PIXEL = 4;

    Bitmap() = default;

    /// A transparent picture.
    Bitmap(int width, int height)
        : width(width), height(height),
          pixels(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL) {}

    [[nodiscard]] std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha, not premultiplied, row by row from the top.
    std::vector<std::uint8_t> pixels;

private:
    [[nodiscard]] std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * width + x) * BYTES_PER_PIXEL;
    }
};

} // namespace platform
