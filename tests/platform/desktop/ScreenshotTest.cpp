/*
 * Renders small frames to bitmaps and compares single pixels with expected colours. Frames come
 * from a Painter, and texture pages are drawn at their own size so that a page pixel lands on the
 * same picture pixel. Several tests keep one Screenshotter over many frames, because what it
 * remembers of a page between frames is what they examine.
 */
#include "platform/desktop/Screenshot.h"

#include "platform/display/Painter.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;

// Makes an opaque square. Storing into a byte keeps the low eight bits, so 0x00FF00 shifted by 8
// gives a green of 255.
Bitmap plain(int side, Color color) {
    Bitmap bitmap(side, side);
    for (int pixel = 0; pixel < side * side; ++pixel) {
        std::uint8_t* channels = bitmap.at(pixel % side, pixel / side);
        channels[0] = color >> 16U;
        channels[1] = color >> 8U;
        channels[2] = color;
        channels[3] = 0xFF;
    }
    return bitmap;
}

// Ignores alpha, which a test has to read from the fourth channel itself.
Color colorAt(const Bitmap& picture, int x, int y) {
    const std::uint8_t* channels = picture.at(x, y);
    return channels[0] << 16U | channels[1] << 8U | channels[2];
}

// Draws the 8x8 page unscaled and untinted at the top left. A larger side leaves the rest of the
// frame black.
Frame frameOf(const std::shared_ptr<TexturePage>& page, int side = 8) {
    Painter painter(side, side);
    painter.draw(page, {0, 0, 8, 8}, {0, 0, 8, 8}, WHITE, Snap::YES);
    return std::move(painter).finish();
}

TEST(Screenshot, ShowsQuadsClippedAndBlendedOverBlack) {
    Painter painter(20, 10);
    painter.fill({0, 0, 5, 5}, RED);
    // Clip and alpha are set after the red fill and so affect just the green one, which covers the
    // frame but may show only at x 10 to 14 and y 5 to 9.
    painter.clipTo({10, 5, 5, 5});
    painter.state.alpha = 0.5;
    painter.fill({0, 0, 20, 10}, GREEN);
    const Bitmap picture = Screenshotter().render(std::move(painter).finish());

    EXPECT_EQ(colorAt(picture, 4, 4), RED);
    EXPECT_EQ(colorAt(picture, 5, 4), BLACK);
    // Half of 255 over black gives about 128, while the picture itself stays opaque.
    EXPECT_NEAR(picture.at(10, 5)[1], 128, 2);
    EXPECT_NEAR(picture.at(10, 5)[3], 255, 2);
    EXPECT_EQ(colorAt(picture, 10, 4), BLACK);
    EXPECT_EQ(colorAt(picture, 15, 5), BLACK);
}

TEST(Screenshot, ShowsWhatWasWrittenToAPageSinceTheLastOne) {
    Screenshotter camera;
    const auto page = std::make_shared<TexturePage>(plain(8, RED));
    EXPECT_EQ(colorAt(camera.render(frameOf(page)), 5, 3), RED);

    // Covers x 4 to 5 and y 2 to 3. Pixel (5, 3) is its last corner and (3, 3) lies just outside,
    // so a shifted write or one that replaced the whole page would show.
    page->write(plain(2, GREEN), 4, 2);
    const Bitmap picture = camera.render(frameOf(page));
    EXPECT_EQ(colorAt(picture, 5, 3), GREEN);
    EXPECT_EQ(colorAt(picture, 3, 3), RED);
}

// A page of ink keeps only the alpha of what is written to it, and shows it as white.
TEST(Screenshot, ShowsTheInkWrittenToAPageAlsoWhenItIsUploadedAgain) {
    Screenshotter camera;
    const auto page = TexturePage::ofInk(8, 8);
    EXPECT_EQ(colorAt(camera.render(frameOf(page)), 5, 3), BLACK);

    page->write(plain(2, GREEN), 4, 2);
    const Bitmap picture = camera.render(frameOf(page));
    EXPECT_EQ(colorAt(picture, 5, 3), WHITE);
    EXPECT_EQ(colorAt(picture, 3, 3), BLACK);
    // A new Screenshotter has not seen the page before and must get the earlier write from the
    // page itself.
    EXPECT_EQ(colorAt(Screenshotter().render(frameOf(page)), 5, 3), WHITE);
}

TEST(Screenshot, KeepsAnIdlePageUntilOthersHaveTakenItsRoom) {
    // A frame of this side keeps two idle pages of 8x8.
    constexpr int SIDE = 16;
    Screenshotter camera;
    int loads = 0;
    // The loader counts its calls, which tells whether the page had to be made again.
    const auto page = std::make_shared<TexturePage>(8, 8, [&] {
        ++loads;
        return plain(8, RED);
    });
    const auto second = std::make_shared<TexturePage>(plain(8, RED));
    const auto third = std::make_shared<TexturePage>(plain(8, RED));
    // In the empty frame both pages are idle, and both fit. Drawing the first again therefore
    // needs no second load.
    for (const Frame& frame :
         {frameOf(page, SIDE), frameOf(second, SIDE), Frame{SIDE, SIDE}, frameOf(page, SIDE)}) {
        std::ignore = camera.render(frame);
    }
    EXPECT_EQ(loads, 1);

    // Now three pages are idle in the empty frame. The first was drawn longest ago, so it gives
    // way and the next render calls its loader again.
    for (const Frame& frame : {frameOf(second, SIDE), frameOf(third, SIDE), Frame{SIDE, SIDE}}) {
        std::ignore = camera.render(frame);
    }
    EXPECT_EQ(colorAt(camera.render(frameOf(page, SIDE)), 0, 0), RED);
    EXPECT_EQ(loads, 2);
}

} // namespace
} // namespace platform
