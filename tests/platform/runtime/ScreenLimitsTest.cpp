/*
 * Pins down which screen sizes are accepted, which densities go with them and how refusals are
 * worded. A size is judged by width, height and shape, so the cases sit on both sides of the
 * bounds.
 */
#include "platform/runtime/ScreenLimits.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScreenLimits, TakesTheSizesThatAreLaidOutAndNoOther) {
    struct Case {
        int width;
        int height;
        bool laidOut;
    };
    // The widest shape is 3:4: a width of 2048 needs 2730.67 rows, so 2731 passes and 2730 fails.
    // The tallest is 904x2316, which allows 922 rows at 360. 2065x2754 and 1645x3841 have good
    // shapes but exceed 2064 across and 3840 down.
    for (const Case& size :
         {Case{360, 640, true}, {480, 800, true},    {720, 1280, true},   {1080, 1920, true},
          {1536, 2048, true},   {2048, 2731, true},  {2048, 2730, false}, {2064, 2752, true},
          {2064, 2751, false},  {2065, 2754, false}, {720, 960, true},    {720, 959, false},
          {1080, 2400, true},   {1170, 2532, true},  {1440, 3200, true},  {1644, 3840, true},
          {1645, 3841, false},  {904, 2316, true},   {904, 2317, false},  {360, 922, true},
          {360, 923, false},    {359, 640, false},   {1280, 720, false},  {0, 0, false},
          {-720, -1280, false}}) {
        EXPECT_EQ(ScreenLimits::isLaidOut(size.width, size.height), size.laidOut)
            << size.width << 'x' << size.height;
    }
}

TEST(ScreenLimits, TheDensityLeavesRoomForTheBanner) {
    // The highest density is half the width, and the default is that or 320 if less: 360 gives
    // 180, while 720 allows 360 but gets 320.
    EXPECT_EQ(ScreenLimits::defaultDpi(360), 180);
    EXPECT_EQ(ScreenLimits::defaultDpi(480), 240);
    EXPECT_EQ(ScreenLimits::defaultDpi(720), 320);
    EXPECT_EQ(ScreenLimits::defaultDpi(2048), 320);
    EXPECT_EQ(ScreenLimits::refusal(360, 640, 180), "");
    EXPECT_EQ(ScreenLimits::refusal(720, 1280, 120), "");
    EXPECT_EQ(ScreenLimits::refusal(360, 640, 181),
              "--dpi takes 120 to 180 on a screen 360 pixels wide");
    EXPECT_EQ(ScreenLimits::refusal(720, 1280, 119),
              "--dpi takes 120 to 360 on a screen 720 pixels wide");
    EXPECT_EQ(ScreenLimits::refusal(300, 533, 150).substr(0, 37),
              "--screen takes a size 360 to 2064 pix");
}

TEST(ScreenLimits, NamesTheShapesAsPhonesAreToldApart) {
    // 904x2316 is 226:579 in lowest terms, yet is named by the nearest ratio with nine across: 9 *
    // 2316 / 904 = 23.06.
    const std::vector<std::pair<ScreenLimits::Shape, std::string>> cases{
        {{3, 4}, "3:4"},       {{1536, 2048}, "3:4"}, {{1080, 2400}, "9:20"},
        {{720, 1280}, "9:16"}, {{904, 2316}, "9:23"}, {{600, 800}, "3:4"}};
    for (const auto& [shape, ratio] : cases) {
        EXPECT_EQ(shape.ratio(), ratio) << shape.across << "x" << shape.down;
    }
    EXPECT_EQ(ScreenLimits::shapes(), "9:23 to 3:4");
    EXPECT_TRUE(ScreenLimits::refusal(300, 533, 150).find(" from 9:23 to 3:4, ") !=
                std::string::npos);
}

} // namespace
} // namespace platform
