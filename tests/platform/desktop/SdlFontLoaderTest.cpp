/*
 * Loads a bundled font and checks its measures and glyph pictures. Measures are in ems, so they
 * hold at any size, while rasterise takes the size of an em in pixels and returns coverage values
 * row by row. The bounds are loose where they depend on the shape of the font.
 */
#include "platform/desktop/SdlFontLoader.h"

#include "platform/desktop/Host.h"
#include "platform/runtime/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

std::shared_ptr<FontFace> loadFace() {
    return SdlFontLoader().load(host::applicationFolder("belote") / "fonts/LeagueSpartan-Bold.otf");
}

TEST(SdlFontLoader, MeasuresInEmsWithKerningAndNoBreakSpaces) {
    const auto face = loadFace();
    EXPECT_GT(face->advance(U'W'), 2 * face->advance(U'i'));
    // Would fail if advances came in pixels or font units.
    EXPECT_LT(face->advance(U'W'), 1.5);
    EXPECT_LT(face->kerning(U'A', U'V'), -0.02);
    EXPECT_NEAR(face->kerning(U'H', U'H'), 0, 0.002);
    EXPECT_NEAR(face->kerning(U'j', U'H'), 0, 0.002);
    for (const char32_t space : {U'\u00A0', U'\u202F'}) {
        EXPECT_EQ(face->advance(space), face->advance(U' '));
        // A no-break space has a width but no picture.
        EXPECT_TRUE(face->rasterise(space, 100).values.empty());
    }
}

TEST(SdlFontLoader, CutsGlyphsOutWholeAlsoWhenTheyStickOutOfTheLine) {
    constexpr int EM = 200;
    const auto face = loadFace();
    // Tops are measured downwards from the baseline, so a capital's top is minus the cap height
    // times the em, to within a pixel.
    EXPECT_NEAR(face->rasterise(U'H', EM).top, -face->capHeight() * EM, 1);
    for (const char32_t character : std::u32string_view(U"HjÉçï")) {
        const FontFace::Coverage glyph = face->rasterise(character, EM);
        Rect ink;
        for (int index = 0; index < glyph.width * glyph.height; ++index) {
            const Rect pixel = Rect::ofPixels(index % glyph.width, index / glyph.width, 1, 1);
            if (glyph.values.at(index) > 0) {
                // Starts from the first inked pixel, so the empty rectangle's own position does
                // not stretch the box. The box must then fill the picture to within a pixel.
                ink = ink.isEmpty() ? pixel : ink.united(pixel);
            }
        }
        EXPECT_NEAR(ink.width, glyph.width, 1);
        EXPECT_NEAR(ink.height, glyph.height, 1);
        EXPECT_EQ(std::ranges::max(glyph.values), 255);
    }
}

TEST(SdlFontLoader, RefusesAFileThatIsNoFont) {
    EXPECT_THROW(std::ignore = SdlFontLoader().load(host::applicationFolder("belote") / "icon.png"),
                 AssetError);
}

} // namespace
} // namespace platform
