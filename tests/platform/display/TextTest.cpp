#include "platform/controls/Label.h"
#include "platform/display/Font.h"
#include "platform/display/Frame.h"
#include "support/DisplayTest.h"

namespace platform {
namespace {

/// Every character is a solid block half an em wide.
struct BlockFace : FontFace {
    double advance(char32_t /*character*/) override { return 0.5; }
    double kerning(char32_t /*first*/, char32_t /*second*/) override { return 0; }
    double capHeight() override { return 0.5; }
    Coverage rasterise(char32_t /*character*/, int emPixels) override {
        const int side = emPixels / 2;
        return {0, -side, side, side,
                std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side, 0xFF)};
    }
};

class TextTest : public DisplayTest {
protected:
    TextTest() {
        const auto face = std::make_shared<BlockFace>();
        Fonts::current().add("block", {face, face});
    }

    const TextFormat format{"block", 20};
};

TEST_F(TextTest, WrapsAtSpacesAndLineFeeds) {
    // The width counts characters, not bytes: the second text has 10. The third breaks after 10,
    // as all 18 would take 180. The no-break space keeps "der" with the mark, so the widest line
    // is "dix de", 60 wide.
    const std::vector<std::pair<std::string, Size>> cases{
        {"", {0, 24}},
        {"été à Nice", {100, 24}},
        {"une belote et deux", {100, 48}},
        {"dix de der\u00A0!", {60, 48}},
        {"a\n\nb", {10, 72}},
    };
    for (const auto& [text, size] : cases) {
        const Rect bounds = TextField({100, 500}, text, format).textBounds();
        EXPECT_EQ((Size{bounds.width, bounds.height}), size) << text;
    }
}

TEST_F(TextTest, ShrinksWhatCannotFitAndNothingElse) {
    const Rect box{0, 0, 100, 40};
    for (const char* text : {"anticonstitutionnel", "une belote et deux rebelotes"}) {
        EXPECT_TRUE(box.contains(TextField({100, 40}, text, format).textBounds())) << text;
    }

    TextField field({100, 500}, "une belote et deux", format);
    field.fitToText();
    EXPECT_EQ(field.textBounds(), (Rect{0, 0, 100, 48}));

    Label label("une belote", format);
    label.setWidth(200);
    EXPECT_EQ(label.width(), 100);
    label.setWidth(80);
    EXPECT_TRUE(label.width() <= 80 && label.width() > 75);
}

TEST_F(TextTest, GlyphsAreDrawnPixelForPixelAtEverySize) {
    stage.add<Label>("A", format)->setPosition({3.3, 7.7});
    // So many sizes also fill the first pages of the atlas.
    for (int width = 360; width < 12000; width += 90) {
        const Batch batch = display.paint(width, width * 16 / 9).batches.at(0);
        const Vertex& first = batch.vertices.at(0);
        const Vertex& opposite = batch.vertices.at(2);
        // The quad and its span of the texture must be equally many pixels wide, else the glyph
        // would be scaled when drawn.
        EXPECT_NEAR(opposite.x - first.x, (opposite.u - first.u) * batch.page->width(), 0.01);
        EXPECT_NEAR(opposite.x - first.x, 10.0 * width / 720, 1);
    }
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("é€😀"), U"é€😀");
    // The lead byte C3 lacks its continuation, yet the z after it survives; 80 and FF are replaced
    // one by one.
    EXPECT_EQ(decodeUtf8("a\xC3z\x80\xFF"), U"a\uFFFDz\uFFFD\uFFFD");
}

} // namespace
} // namespace platform
