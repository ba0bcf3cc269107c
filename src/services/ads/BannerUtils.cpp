/*
 * Converts the nominal banner sizes from points to stage units and picks one by the width of the
 * stage. The sizes are worked out together on first use and then looked up by name, while the
 * stage width is read again for each choice.
 */
#include "services/ads/BannerUtils.h"

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/VantroAdEvent.h"

#include <cmath>

namespace belote {
namespace {

using platform::Display;
using platform::Runtime;
using platform::Size;

constexpr double POINTS_PER_INCH = 160;

Size inStageUnits(Size points) {
    const auto& device = Runtime::current().options.capabilities;
    const Size stage = Display::current().stage().size;
    // Dividing last keeps a whole result whole, where the cut would otherwise take a unit off.
    const auto convert = [&](double length, double stageLength, int screenLength) {
        // Points become pixels by dpi / 160, and pixels become stage units by stage / screen. With
        // 320 dpi, a screen 1280 wide and a stage 640 wide, 320 points are 640 pixels, or 320
        // units.
        return std::trunc(length * device.screenDpi * stageLength /
                          (POINTS_PER_INCH * screenLength));
    };
    return {convert(points.width, stage.width, device.screenWidth),
            convert(points.height, stage.height, device.screenHeight)};
}

struct BannerSizes {
    std::map<std::string_view, Size> byName{
        {AdSize::BANNER, inStageUnits({320, 50})},
        {AdSize::IAB_BANNER, inStageUnits({468, 60})},
        {AdSize::IAB_LEADERBOARD, inStageUnits({728, 90})},
    };
};

} // namespace

Size BannerUtils::sizeOf(std::string_view adSize) {
    // `at` throws `std::out_of_range` for a name that is not in the table.
    return Runtime::single<BannerSizes>().byName.at(adSize);
}

const char* BannerUtils::resolveBannerSize() {
    const double stageWidth = std::trunc(Display::current().stage().size.width);
    // The wider size is tried first, and a banner exactly as wide as the stage is passed over.
    for (const char* adSize : {AdSize::IAB_LEADERBOARD, AdSize::IAB_BANNER}) {
        if (sizeOf(adSize).width < stageWidth) {
            return adSize;
        }
    }
    return AdSize::BANNER;
}

platform::Rect BannerUtils::getCurrentBannerSize() {
    const Size size = sizeOf(resolveBannerSize());
    return {0, 0, size.width, size.height};
}

} // namespace belote
