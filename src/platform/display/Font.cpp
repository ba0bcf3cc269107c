/*
 * Measures and draws single lines, finds fonts by name and decodes UTF-8. Measuring and drawing
 * share one walk over the characters in ems, so both agree on where each pen stands. Drawing turns
 * those ems into output pixels, fetches each glyph from the atlas shared by all fonts and passes
 * it to the painter.
 */
#include "platform/display/Font.h"

#include "platform/display/Painter.h"
#include "platform/runtime/Runtime.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

/// Calls `place` with each character and its pen position in ems, and gives the line's length.
template <class Place>
double walk(FontFace& face, std::u32string_view line, Place place) {
    double pen = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        // Kerning belongs to a pair, so the first character has none. It shifts the pen before the
        // second of the two is placed.
        if (index > 0) {
            pen += face.kerning(line[index - 1], line[index]);
        }
        place(line[index], pen);
        pen += face.advance(line[index]);
    }
    return pen;
}

} // namespace

double Font::measure(std::u32string_view line) const {
    return walk(*_face, line, [](char32_t, double) {}) * _em;
}

void Font::draw(Painter& painter, std::u32string_view line, Point origin, Color color) const {
    const Matrix outer = painter.state.transform;
    const double scale = outer.largestScale();
    // A transform that flattens everything shows nothing, and its scale could not be divided by
    // below.
    if (scale <= 0) {
        return;
    }
    // Glyphs are placed in whole pixels from a pen that itself starts on a whole pixel.
    Matrix inPixels =
        outer * Matrix::translation(origin + Point{0, ascent()}) * Matrix::scaling(1 / scale);
    inPixels.tx = std::round(inPixels.tx);
    inPixels.ty = std::round(inPixels.ty);
    painter.state.transform = inPixels;

    // The matrix no longer magnifies, so the size does: an em of 10 under a scale of 2 is 20
    // pixels.
    const double emPixels = _em * scale;
    GlyphAtlas& atlas = Fonts::current().atlas;
    walk(*_face, line, [&](char32_t character, double pen) {
        const double penPixels = pen * emPixels;
        // The box reaches 1.5 ems to each side of the pen. Testing it first spares the atlas from
        // rasterising glyphs that are out of sight.
        if (painter.isVisible(Rect::around({penPixels, 0}, {3 * emPixels, 3 * emPixels}))) {
            if (const auto glyph = atlas.place(*_face, character, emPixels, penPixels)) {
                // The page is fetched after the glyph is placed, since placing may have started a
                // new page.
                painter.draw(atlas.page(), glyph->region, glyph->area, color, Snap::YES);
            }
        }
    });
    painter.state.transform = outer;
}

Fonts& Fonts::current() {
    return Runtime::single<Fonts>();
}

void Fonts::add(std::string name, FontFamily family) {
    // A name that is already taken keeps its first family.
    _families.emplace(std::move(name), std::move(family));
}

Font Fonts::get(std::string_view name, double size, bool bold) const {
    const auto found = _families.find(name);
    if (found == _families.end()) {
        throw std::invalid_argument("No font is registered as " + std::string(name));
    }
    const FontFamily& family = found->second;
    // The font just points to the face, so the family must outlive it.
    return {bold ? *family.bold : *family.regular, size * family.scale};
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    constexpr char32_t LAST_CHARACTER = 0x10FFFF;
    const auto byteAt = [text](std::size_t index) {
        return static_cast<std::uint8_t>(text[index]);
    };
    std::u32string characters;
    for (std::size_t index = 0; index < text.size();) {
        const std::uint8_t lead = byteAt(index++);
        // The leading ones of the first byte give the sequence's length: none for ASCII, two for
        // 0xC3. With 0xA9 after it, 3 shifted by six bits plus 0x29 makes U+00E9.
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        char32_t character = lead & (0xFFU >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread, and the next turn takes it as
        // a lead.
        for (; read < length && index < text.size() && byteAt(index) >> 6U == 2; ++read) {
            character = character << 6U | (byteAt(index++) & 0x3FU);
        }
        // A stray continuation byte has a length of 1, and a sequence cut short has read too few;
        // either gives one replacement.
        const bool sound = read == length && length > 1 && character <= LAST_CHARACTER;
        characters += sound ? character : REPLACEMENT;
    }
    return characters;
}

} // namespace platform
