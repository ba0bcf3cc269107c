// The vocabulary of the ad extension: its statuses, banner positions and banner sizes.
#pragma once

#include <optional>
#include <string>

namespace belote {

/// Raised on the ad that it is about, never on the bus.
struct VantroAdEvent {
    static constexpr const char* RECEIVED_AD = "receivedAd";
    static constexpr const char* NO_FILL = "noFill";
    static constexpr const char* FAILED_TO_RECEIVE_AD = "failedToReceiveAd";
    static constexpr const char* LEAVE_APPLICATION = "leaveApplication";
    static constexpr const char* PRESENT_SCREEN = "presentScreen";
    static constexpr const char* DISMISS_SCREEN = "dismissScreen";

    /// From the kind and the level of one of the extension's statuses.
    [[nodiscard]] static VantroAdEvent decode(std::string_view kind, std::string_view level);

    [[nodiscard]] std::string toString() const;

    /// One of the constants above, or else a kind of status as the extension named it.
    std::string type;
    int adIdentifier = 0;
    int adViewIndex = 0;
    std::optional<std::string> errorCode;
};

struct BannerPosition {
    static constexpr const char* TOP_LEFT = "topLeft";
    static constexpr const char* TOP_CENTER = "topCenter";
    static constexpr const char* TOP_RIGHT = "topRight";
    static constexpr const char* MIDDLE_LEFT = "middleLeft";
    static constexpr const char* MIDDLE_CENTER = "middleCenter";
    static constexpr const char* MIDDLE_RIGHT = "middleRight";
    static constexpr const char* BOTTOM_LEFT = "bottomLeft";
    static constexpr const char* BOTTOM_CENTER = "bottomCenter";
    static constexpr const char* BOTTOM_RIGHT = "bottomRight";
};

struct AdSize {
    static constexpr const char* BANNER = "banner";
    static constexpr const char* IAB_BANNER = "iabBanner";
    static constexpr const char* IAB_LEADERBOARD = "iabLeaderboard";
    static constexpr const char* IAB_MRECT = "iabMrect";
    static constexpr const char* IAB_WIDE_SKYSCRAPER = "iabWideSkyscraper";
};

} // namespace belote
