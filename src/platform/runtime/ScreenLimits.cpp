/*
 * Decides whether a screen of a given size and density can be presented, and words the refusal
 * when it cannot. The size bounds come from the two extreme shapes, and the same shapes supply the
 * ratios in the message, so text and check stay in step.
 */
#include "platform/runtime/ScreenLimits.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

namespace platform::ScreenLimits {
namespace {

/// A shape of larger terms than this is told by how many it is down for nine across.
constexpr int LARGEST_TERM = 9;

} // namespace

std::string Shape::ratio() const {
    // Both terms must be above zero. 904x2316 divides by 4 to 226:579, too large to read, so it
    // becomes 9 to 9 * 2316 / 904 = 23.06, "9:23"; 3x4 stays "3:4".
    const int common = std::gcd(across, down);
    if (across / common <= LARGEST_TERM) {
        return fmt::format("{}:{}", across / common, down / common);
    }
    return fmt::format("{}:{}", LARGEST_TERM,
                       std::lround(LARGEST_TERM * static_cast<double>(down) / across));
}

std::string shapes() {
    return fmt::format("{} to {}", NARROWEST_SHAPE.ratio(), WIDEST_SHAPE.ratio());
}

// The widest shape gives the least height and the narrowest the greatest: a width of 1080 takes
// 1440 to 2767. From a width of 1500 on, `TALLEST` is the tighter upper bound.
bool isLaidOut(int width, int height) {
    return width >= NARROWEST && width <= WIDEST && height >= WIDEST_SHAPE.heightFor(width) &&
           height <= NARROWEST_SHAPE.heightFor(width) && height <= TALLEST;
}

std::string refusal(int width, int height, int dpi) {
    if (!isLaidOut(width, height)) {
        return fmt::format(
            "--screen takes a size {} to {} pixels wide and at most {} high, from {}, such as "
            "720x1280 or 1080x2400; {}x{} is not one",
            NARROWEST, WIDEST, TALLEST, shapes(), width, height);
    }
    // The size must have passed first: a width of at least 360 allows 180 dpi or more, so the
    // range quoted here is never empty.
    if (dpi < LOWEST_DPI || dpi > highestDpi(width)) {
        return fmt::format("--dpi takes {} to {} on a screen {} pixels wide", LOWEST_DPI,
                           highestDpi(width), width);
    }
    return {};
}

} // namespace platform::ScreenLimits
