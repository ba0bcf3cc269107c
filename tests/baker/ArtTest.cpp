/*
 * Checks the art baker in three stages: filling in placeholders, expanding a manifest into
 * textures, and packing pictures on a page. Template tests need only text and a fixed table of
 * variables. The Art fixture writes a tiny theme, templates and a manifest to a temporary folder,
 * from which a Catalogue is read. The page test saves its result and decodes it again, so it
 * checks the pixels that a reader of the file would get.
 */
#include "baker/art/Catalogue.h"
#include "baker/art/Page.h"
#include "baker/art/Template.h"
#include "baker/art/TextFile.h"

#include <gmock/gmock.h>
#include <qoi.h>
#include <unistd.h>

#include <cstdlib>

namespace belote {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two values are themselves names: side holds h and tone holds blue. The tests use them for
// lookups that take two steps.
std::string fillIn(std::string_view text) {
    const Variables variables{{"w", "100"},     {"h", "40"},           {"side", "h"},
                              {"tone", "blue"}, {"blue.dark", "#123"}, {"label", "OUI"}};
    return replacePlaceholders(text,
                               [&](const std::string& name) { return evaluate(name, variables); });
}

TEST(Template, FillsInVariablesFieldsAndArithmetic) {
    // The dotted name goes through the variable's value: tone gives blue, and blue.dark gives
    // #123.
    EXPECT_EQ(fillIn("a { b: {{tone.dark}}; } {{label}}"), "a { b: #123; } OUI");
    // Operators of equal rank go from left to right: 100-40-10 is 50 and 100/4*3 is 75. Products
    // come before sums, so the last is 20+33-1, or 52.
    EXPECT_EQ(fillIn("{{w-h-10}} {{w/4*3}} {{h/2+w*0.33-1}}"), "50 75 52");
    // The inner placeholder is filled first and gives h. The outer one then reads h/2, which is
    // 20.
    EXPECT_EQ(fillIn("{{{{side}}/2}}"), "20");
}

TEST(Template, RefusesWhatItCannotFillIn) {
    // In order: an unknown name, a field missing for blue, arithmetic on a word, an opening
    // without its end and an end without its opening.
    for (const char* text : {"{{width}}", "{{tone.pale}}", "{{label*2}}", "{{w", "w}}"}) {
        EXPECT_THROW(fillIn(text), std::runtime_error) << text;
    }
}

class Art : public testing::Test {
protected:
    Art() { fs::create_directories(folder); }
    ~Art() override { fs::remove_all(folder); }

    // The argument is the inside of the manifest's files object, without the outer braces. All
    // files are written before the Catalogue is built from them. The chip template prints its tone
    // and half its width, which shows whose variables were used.
    Catalogue catalogueOf(const std::string& textures) {
        writeText(folder / "theme.json", R"({"side": 8, "tone": "green"})");
        writeText(folder / "defs.svg", "<defs></defs>");
        writeText(folder / "chip.svg", "[{{tone}} {{w/2}}]");
        writeText(folder / "pair.svg", "{{>chip.svg}}{{@red_2}}");
        writeText(folder / "manifest.json", R"({"atlases": {}, "files": {)" + textures + "}}");
        return {folder, folder / "defs.svg"};
    }

    // The process number keeps test processes that run at once apart. Tests in one process share
    // the name, so the destructor's removal gives the next one an empty folder.
    const fs::path folder = fs::temp_directory_path() / ("belote-art-" + std::to_string(getpid()));
};

TEST_F(Art, ListsMakeFamiliesAndEmbeddedTexturesKeepTheirOwnVariables) {
    const Catalogue catalogue = catalogueOf(R"(
        "pair": {"svg": "pair.svg", "w": "{{side}}", "h": 2},
        "{{tone}}_{{w}}": {"svg": "chip.svg", "w": [2, 4], "h": 2, "tone": ["blue", "red"]})");

    std::vector<std::string> names;
    for (const Texture& texture : catalogue.files()) {
        names.push_back(texture.name);
    }
    // Two widths and two tones make four textures, with the tone changing fastest. The name is
    // filled in separately for each.
    ASSERT_THAT(names, testing::ElementsAre("pair", "blue_2", "red_2", "blue_4", "red_4"));
    // The included chip uses the variables of pair, so tone is the theme's green and half of 8 is
    // 4. The embedded red_2 keeps its own: red, and half of 2 is 1.
    EXPECT_THAT(catalogue.document(catalogue.files().front()), HasSubstr("[green 4][red 1]"));
}

TEST_F(Art, RefusesOddSizesAndRepeatedNames) {
    EXPECT_THAT([&] { catalogueOf(R"("chip": {"w": 3, "h": 2})"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("odd")));
    // The name has no placeholder, so both widths would produce a texture called chip.
    EXPECT_THAT([&] { catalogueOf(R"("chip": {"w": [2, 4], "h": 2})"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("twice")));
}

TEST_F(Art, APageHasStraightAlphaExtrudedEdgesAndBledColours) {
    Picture picture(8, 2);
    const Picture::Canvas canvas = picture.canvas();
    // Cairo stores colours multiplied by their alpha. The file must hold them undivided by it:
    // full red 255 with alpha 0.4 × 255, or 102.
    cairo_set_source_rgba(canvas.get(), 1, 0, 0, 0.4);
    cairo_rectangle(canvas.get(), 0, 0, 2, 2);
    cairo_fill(canvas.get());

    const Page page = packPage({Picture(20, 20), picture});
    page.picture.saveQoi(folder / "page.qoi");

    qoi_desc format{};
    // The decoder allocates the pixels with malloc, hence the free as deleter. Asking for 4
    // channels fixes the step between pixels at four bytes.
    const std::unique_ptr<std::uint8_t[], decltype(&std::free)> bytes(
        static_cast<std::uint8_t*>(qoi_read((folder / "page.qoi").c_str(), &format, 4)), std::free);
    ASSERT_TRUE(bytes);
    const auto pixelAt = [&](int x) {
        // Regions follow the order of the pictures given, so index 1 is the painted one. An x of
        // -1 reads the column just outside it, which must repeat its edge.
        const Region& region = page.regions[1];
        const std::uint8_t* pixel = &bytes[(region.y * format.width + region.x + x) * 4];
        return std::vector<int>(pixel, pixel + 4);
    };
    EXPECT_EQ(pixelAt(0), std::vector({255, 0, 0, 102}));
    EXPECT_EQ(pixelAt(-1), pixelAt(0));
    // The first clear pixel beside the red keeps the red colour at alpha 0, so that smooth scaling
    // does not mix in black at the rim.
    EXPECT_EQ(pixelAt(2), std::vector({255, 0, 0, 0}));
}

TEST(Page, RefusesMoreThanFits) {
    // Side by side or stacked, two such squares need 2200 pixels in one direction.
    EXPECT_THROW((void)packPage({Picture(1100, 1100), Picture(1100, 1100)}), std::runtime_error);
}

} // namespace
} // namespace belote
