// The screens that can be presented: the sizes that every layout is checked at, and densities that
// leave room across the width for the 320 dp banner of a phone (dp = px * 160 / dpi).
#pragma once

#include <algorithm>
#include <string>

namespace platform::ScreenLimits {

inline constexpr int NARROWEST = 360;
inline constexpr int WIDEST = 2048;
/// The tallest tablet that the layouts are drawn for.
inline constexpr int TALLEST = 2732;
/// The lowest of the density classes that phones and tablets report; below it the game would
/// take a 2048 pixel screen for one more than 17 inches wide.
inline constexpr int LOWEST_DPI = 120;
inline constexpr int USUAL_DPI = 320;

/// 360 to 2048 pixels wide and at most 2732 high, from 9:16 to 3:4, the bounds of the shape rounded
/// to whole pixels.
[[nodiscard]] bool isLaidOut(int width, int height);

/// 320 dp across the width.
[[nodiscard]] constexpr int highestDpi(int width) {
    return width / 2;
}

/// The usual density, or the highest that a narrower screen allows.
[[nodiscard]] constexpr int defaultDpi(int width) {
    return std::min(USUAL_DPI, highestDpi(width));
}

/// Empty when the screen can be presented; else a line that names the option at fault, `--screen`
/// or `--dpi`, and what it takes.
[[nodiscard]] std::string refusal(int width, int height, int dpi);

} // namespace platform::ScreenLimits
