// The screens that can be presented: the sizes that every layout is checked at, and densities that
// leave room across the width for the 320 dp banner of a phone (dp = px * 160 / dpi).
#pragma once

#include <algorithm>
#include <string>

namespace platform::ScreenLimits {

inline constexpr int NARROWEST = 360;
/// The widest tablet, 2064x2752.
inline constexpr int WIDEST = 2064;
/// The tallest phone, 1644x3840.
inline constexpr int TALLEST = 3840;

/// A shape, as a screen of that many pixels across and down.
struct Shape {
    int across;
    int down;

    /// In its lowest terms, "3:4", or nine across where those are large, as "9:23" for 904x2316.
    [[nodiscard]] std::string ratio() const;

    /// The whole height nearest to this shape for the width.
    [[nodiscard]] constexpr long long heightFor(int width) const {
        return (2LL * down * width + across) / (2LL * across);
    }

    /// The whole width nearest to this shape for the height.
    [[nodiscard]] constexpr long long widthFor(int height) const {
        return (2LL * across * height + down) / (2LL * down);
    }
};

/// The narrowest shape, a folding phone's outer screen, about 9:23.
inline constexpr Shape NARROWEST_SHAPE{904, 2316};
/// The widest shape, a tablet's 3:4.
inline constexpr Shape WIDEST_SHAPE{3, 4};

/// The lowest of the density classes that phones and tablets report; below it the game would
/// take a 2064 pixel screen for one more than 17 inches wide.
inline constexpr int LOWEST_DPI = 120;
inline constexpr int USUAL_DPI = 320;

/// 360 to 2064 pixels wide and at most 3840 high, from 9:23 to 3:4, the bounds of the shape
/// rounded to whole pixels.
[[nodiscard]] bool isLaidOut(int width, int height);

/// The shapes that are laid out, from the narrowest to the widest: "9:23 to 3:4".
[[nodiscard]] std::string shapes();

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
