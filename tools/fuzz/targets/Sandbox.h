// Where one input runs: an empty data folder, a captured log, and devices that answer at once.
#pragma once

#include "platform/core/LogCapture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace belote::fuzz {

class Sandbox {
public:
    Sandbox() { restart(); }

    /// Ends the run and begins another on the same data folder.
    void restart();

    /// Starts cross-promotion against a service that gives this reply, shows the campaign if it
    /// can be shown, and taps it.
    void promote(std::string_view reply) const;

    void requireNoErrors() const;

    [[nodiscard]] const std::filesystem::path& folder() const { return _folder.path(); }

private:
    platform::LogCapture _logged;
    platform::TemporaryFolder _folder;
    std::optional<platform::Runtime> _runtime;
};

/// A reply whose campaign is shown at once.
inline constexpr std::string_view SOUND_CAMPAIGN = R"({
    "campaignId": 7, "crossPromotionTypeEnum": "DIRECT_LINK", "displayInterval": 0,
    "crossPromotionValue": "market://details?id=game", "imageURL": "http://example.org/game.png",
    "maxVisualization": 3, "lastUpdate": 1})";

} // namespace belote::fuzz
