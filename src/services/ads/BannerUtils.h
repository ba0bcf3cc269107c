// Picks the banner size that fits the screen, and measures it in whole stage units.
#pragma once

#include "platform/display/Geometry.h"

#include <string_view>

namespace belote {

/// The stage must have its final size before the first call: the measures are kept for the run.
struct BannerUtils {
    /// Takes `AdSize::BANNER`, `IAB_BANNER` or `IAB_LEADERBOARD`.
    [[nodiscard]] static platform::Size sizeOf(std::string_view adSize);

    /// The `AdSize` name of the largest size narrower than the stage, or else of the smallest.
    [[nodiscard]] static const char* resolveBannerSize();

    [[nodiscard]] static platform::Rect getCurrentBannerSize();
};

} // namespace belote
