#include "platform/runtime/ScreenLimits.h"

#include <fmt/format.h>

namespace platform::ScreenLimits {

bool isLaidOut(int width, int height) {
    // The nearest whole heights to 4:3 and to 16:9 of the width.
    const long long widest = (4LL * width + 1) / 3;
    const long long narrowest = (16LL * width + 4) / 9;
    return width >= NARROWEST && width <= WIDEST && height >= widest && height <= narrowest &&
           height <= TALLEST;
}

std::string refusal(int width, int height, int dpi) {
    if (!isLaidOut(width, height)) {
        return fmt::format(
            "--screen takes a size {} to {} pixels wide and at most {} high, from 9:16 "
            "to 3:4, such as 720x1280; {}x{} is not one",
            NARROWEST, WIDEST, TALLEST, width, height);
    }
    if (dpi < LOWEST_DPI || dpi > highestDpi(width)) {
        return fmt::format("--dpi takes {} to {} on a screen {} pixels wide", LOWEST_DPI,
                           highestDpi(width), width);
    }
    return {};
}

} // namespace platform::ScreenLimits
