/*
 * Rasterises glyphs on demand and packs them in rows on one texture page. A glyph is looked up by
 * face, character, rounded size and the pen's place within its pixel, and is rendered when that
 * key is new. Rendering reduces an oversized picture and stores it; when the page has no room, a
 * fresh one replaces it and every glyph is forgotten. A returned region therefore belongs to the
 * page that is current when place() returns.
 */
#include "platform/display/GlyphAtlas.h"

#include "platform/display/Font.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Glyphs are rasterised this many times too large and then reduced, which gives sizes and places
// between whole pixels: small text is evenly spaced and exactly as wide as it was measured.
constexpr int SUB_PIXELS = 4;

constexpr int FIRST_SIDE = 512;
constexpr int LARGEST_SIDE = 2048;
// A clear pixel between neighbours keeps linear filtering from mixing one glyph into the next.
constexpr int GUTTER = 1;

/// The step of the pen in sub-pixels. Large glyphs need no fine one, and would fill the page.
int penStep(double emPixels) {
    constexpr double SMALL = 20;
    constexpr double MEDIUM = 40;
    // Small text gets four pen places per pixel, medium two and large one, and each place in use
    // costs its own picture.
    if (emPixels < SMALL) {
        return 1;
    }
    return emPixels < MEDIUM ? SUB_PIXELS / 2 : SUB_PIXELS;
}

int pixelOf(int subPixel) {
    // Rounds down for negative values as well: sub-pixel -1 lies in pixel -1, where integer
    // division would give 0.
    return static_cast<int>(std::floor(static_cast<double>(subPixel) / SUB_PIXELS));
}

/// White with no alpha, so that filtering at a glyph's edge mixes in no dark.
Bitmap clearWhite(int width, int height) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, 0xFF);
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::BYTES_PER_PIXEL) {
        bitmap.pixels[alpha] = 0;
    }
    return bitmap;
}

/// Averages the coverage, put `offsetX` and `offsetY` sub-pixels into the first pixel.
Bitmap reduce(const FontFace::Coverage& coverage, int offsetX, int offsetY) {
    // Counts the pixels touched, not those filled: 10 sub-pixels from offset 3 cover 3 to 12,
    // which takes 4 pixels.
    const int width = pixelOf(offsetX + coverage.width - 1) + 1;
    const int height = pixelOf(offsetY + coverage.height - 1) + 1;
    std::vector<int> sums(static_cast<std::size_t>(width) * height);
    const std::uint8_t* value = coverage.values.data();
    for (int y = 0; y < coverage.height; ++y) {
        int* row = &sums[static_cast<std::size_t>((y + offsetY) / SUB_PIXELS) * width];
        for (int x = 0; x < coverage.width; ++x) {
            // The values are read straight through, so the rows must follow one another without
            // padding.
            row[(x + offsetX) / SUB_PIXELS] += *value++;
        }
    }
    Bitmap bitmap = clearWhite(width, height);
    for (std::size_t pixel = 0; pixel < sums.size(); ++pixel) {
        // Sixteen sub-pixels of 255 sum to 4080, which gives 255 again. At the edges, those
        // outside the glyph count as 0.
        bitmap.pixels[pixel * Bitmap::BYTES_PER_PIXEL + 3] =
            static_cast<std::uint8_t>(sums[pixel] / (SUB_PIXELS * SUB_PIXELS));
    }
    return bitmap;
}

} // namespace

std::optional<GlyphAtlas::Glyph> GlyphAtlas::place(FontFace& face, char32_t character,
                                                   double emPixels, double penX) {
    // Nothing is drawn below 1 pixel or above 512, where the oversized em would exceed 2048.
    if (emPixels < 1 || emPixels > LARGEST_SIDE / 4.0) {
        return std::nullopt;
    }
    const int step = penStep(emPixels);
    // A small glyph at 10.3 goes to sub-pixel 41, which is pixel 10 and phase 1. A medium one
    // steps by two and goes to 42, phase 2.
    const int pen = static_cast<int>(std::lround(penX * SUB_PIXELS / step)) * step;
    const int penPixel = pixelOf(pen);
    const Key key{&face, character, static_cast<int>(std::lround(emPixels * SUB_PIXELS)),
                  pen - penPixel * SUB_PIXELS};
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        // Rendering may start a new page and empty the map, so it has to come before the
        // insertion. A glyph without a picture is stored as well and not tried again.
        const auto rendered = render(key);
        found = _glyphs.emplace(key, rendered).first;
    }
    std::optional<Glyph> glyph = found->second;
    if (glyph) {
        // The stored area is relative to the pen's pixel, so one entry serves the whole line. The
        // shift is made on a copy.
        glyph->area.x += penPixel;
    }
    return glyph;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::render(const Key& key) {
    const FontFace::Coverage coverage = key.face->rasterise(key.character, key.em);
    if (coverage.values.empty()) {
        return std::nullopt;
    }
    // A left edge of -3 with phase 1 is sub-pixel -2: it lies in pixel -1, and the picture starts
    // 2 sub-pixels into it.
    const int left = pixelOf(coverage.left + key.phase);
    const int top = pixelOf(coverage.top);
    const Bitmap picture = reduce(coverage, coverage.left + key.phase - left * SUB_PIXELS,
                                  coverage.top - top * SUB_PIXELS);
    auto region = store(picture);
    if (!region) {
        // The sides run 512, 1024, 2048 and then stay at 2048, where a full page is just begun
        // again.
        startPage(_page ? std::min(_page->width() * 2, LARGEST_SIDE) : FIRST_SIDE);
        region = store(picture);
    }
    if (!region) {
        return std::nullopt;
    }
    return Glyph{*region, Rect::ofPixels(left, top, picture.width, picture.height)};
}

std::optional<Rect> GlyphAtlas::store(const Bitmap& picture) {
    const int side = _page ? _page->width() : 0;
    // A picture that no longer fits beside the others opens a shelf below: on a side of 512 with
    // 500 filled, one of 20 does.
    if (_shelfFilled + picture.width > side) {
        _shelfTop += _shelfHeight + GUTTER;
        _shelfHeight = 0;
        _shelfFilled = 0;
    }
    // Without a page the side is 0, so this returns before the page is used. The shelf may have
    // moved on by now, but startPage() resets it.
    if (picture.width > side || _shelfTop + picture.height > side) {
        return std::nullopt;
    }
    _page->write(picture, _shelfFilled, _shelfTop);
    const Rect region = Rect::ofPixels(_shelfFilled, _shelfTop, picture.width, picture.height);
    _shelfFilled += picture.width + GUTTER;
    // The tallest picture sets the height of the shelf, so the next one starts clear of them all.
    _shelfHeight = std::max(_shelfHeight, picture.height);
    return region;
}

// Glyphs, shelves and page are reset together, because the stored regions mean nothing on another
// page. A batch that shares the old page keeps it alive.
void GlyphAtlas::startPage(int side) {
    *this = {};
    _page = TexturePage::ofInk(side, side);
}

} // namespace platform
