#include "platform/runtime/ScreenLimits.h"

#include <fmt/format.h>

namespace platform::ScreenLimits {

bool isLaidOut(int width, int height) {
    return width >= NARROWEST && width <= WIDEST && height >= WIDEST_SHAPE.heightFor(width) &&
           height <= NARROWEST_SHAPE.heightFor(width) && height <= TALLEST;
}

std::string refusal(int width, int height, int dpi) {
    if (!isLaidOut(width, height)) {
        return fmt::format(
            "--screen takes a size {} to {} pixels wide and at most {} high, from 9:23 "
            "to 3:4, such as 720x1280 or 1080x2400; {}x{} is not one",
            NARROWEST, WIDEST, TALLEST, width, height);
    }
    if (dpi < LOWEST_DPI || dpi > highestDpi(width)) {
        return fmt::format("--dpi takes {} to {} on a screen {} pixels wide", LOWEST_DPI,
                           highestDpi(width), width);
    }
    return {};
}

} // namespace platform::ScreenLimits
