/*
 * Holds pixels as cairo draws them and converts them on the way out. Drawing goes through canvas
 * straight into the vector, and paste copies from one picture to another. saveQoi works on a copy:
 * it undoes the premultiplication first, then gives clear pixels a colour. savePng leaves the
 * conversion to cairo and does no bleeding.
 */
#include "baker/art/Picture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace belote {

namespace {

constexpr int BLEED_DISTANCE = 2;

struct Rgba {
    std::uint8_t red, green, blue, alpha;
};

Rgba straighten(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
        return {};
    }
    // Divides by alpha with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The limit
    // of 255 catches a channel larger than its alpha, whose result would not fit a byte.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min(255U, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Gives each clear pixel the colour of the most opaque pixel near it.
void bleed(std::vector<Rgba>& pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba& pixel = pixels[y * width + x];
            if (pixel.alpha > 0) {
                continue;
            }
            const int right = std::min(width - 1, x + BLEED_DISTANCE);
            const int bottom = std::min(height - 1, y + BLEED_DISTANCE);
            Rgba best{};
            for (int row = std::max(0, y - BLEED_DISTANCE); row <= bottom; ++row) {
                for (int column = std::max(0, x - BLEED_DISTANCE); column <= right; ++column) {
                    const Rgba& other = pixels[row * width + column];
                    // Alpha must be strictly larger, so a clear pixel never lends its colour, not
                    // even one already filled, which keeps alpha 0. The result therefore does not
                    // depend on pixels changed earlier in the scan. With nothing visible in reach,
                    // the pixel stays black.
                    best = other.alpha > best.alpha ? other : best;
                }
            }
            pixel = {best.red, best.green, best.blue, 0};
        }
    }
}

} // namespace

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

Picture::Canvas Picture::canvas() {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels.data()),
                                            CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so this drops only ours.
    cairo_surface_destroy(surface);
    return canvas;
}

void Picture::paste(const Picture& source, int x, int y, int margin) {
    // Pixels are overwritten, not blended. The caller must leave `margin` pixels of room on every
    // side of the target area, as packPage does.
    for (int row = -margin; row < source._height + margin; ++row) {
        const int sourceRow = std::clamp(row, 0, source._height - 1);
        for (int column = -margin; column < source._width + margin; ++column) {
            const int sourceColumn = std::clamp(column, 0, source._width - 1);
            _pixels[(y + row) * _width + x + column] =
                source._pixels[sourceRow * source._width + sourceColumn];
        }
    }
}

void Picture::saveQoi(const std::filesystem::path& file) const {
    std::vector<Rgba> pixels(_pixels.size());
    std::ranges::transform(_pixels, pixels.begin(), straighten);
    bleed(pixels, _width, _height);
    const qoi_desc format{static_cast<unsigned>(_width), static_cast<unsigned>(_height),
                          sizeof(Rgba), QOI_SRGB};
    if (qoi_write(file.c_str(), pixels.data(), &format) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Picture::savePng(const std::filesystem::path& file) {
    // The temporary canvas lasts until the whole condition is evaluated, so its surface is alive
    // while cairo writes.
    if (cairo_surface_write_to_png(cairo_get_target(canvas().get()), file.c_str()) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace belote
