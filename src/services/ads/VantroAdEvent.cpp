/*
 * Turns one raw status of the ad extension, a kind and an underscore-separated level, into a typed
 * event, and formats events for the log.
 */
#include "services/ads/VantroAdEvent.h"

#include "platform/core/Text.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

namespace belote {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> TYPES_BY_KIND{{
    {"onReceivedAd", VantroAdEvent::RECEIVED_AD},
    {"onNoFill", VantroAdEvent::NO_FILL},
    {"onFailedToReceiveAd", VantroAdEvent::FAILED_TO_RECEIVE_AD},
    {"onLeaveApplication", VantroAdEvent::LEAVE_APPLICATION},
    {"onPresentScreen", VantroAdEvent::PRESENT_SCREEN},
    {"onDismissScreen", VantroAdEvent::DISMISS_SCREEN},
}};

std::string_view typeOf(std::string_view kind) {
    for (const auto& [known, type] : TYPES_BY_KIND) {
        if (known == kind) {
            return type;
        }
    }
    // An unknown kind passes through unchanged. The result may then be a view of the caller's
    // text, so `decode` copies it into a string at once.
    return kind;
}

/// 0 for a part that is missing or is not a number.
int numberAt(const std::vector<std::string_view>& parts, std::size_t index) {
    const std::string_view text = index < parts.size() ? parts[index] : "";
    const char* end = text.data() + text.size();
    int number = 0;
    // The whole part must be a number: for "7x" parsing stops before the end and the answer is 0.
    // A number too big for an int leaves the initial 0 in place.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

} // namespace

VantroAdEvent VantroAdEvent::decode(std::string_view kind, std::string_view level) {
    const auto parts = platform::split(level, '_');
    VantroAdEvent event{std::string(typeOf(kind)), numberAt(parts, 0), numberAt(parts, 1)};
    // A level of "3_0_timeout" gives identifier 3, view index 0 and, for this type alone, the
    // error code "timeout".
    if (event.type == FAILED_TO_RECEIVE_AD && parts.size() > 2) {
        event.errorCode = parts[2];
    }
    return event;
}

std::string VantroAdEvent::toString() const {
    return fmt::format("[VantroAdEvent type={}, adIdentifier={}, adViewIndex: {}, errorCode: {}]",
                       type, adIdentifier, adViewIndex, errorCode.value_or("null"));
}

} // namespace belote
