// Reports screen views and events. No call lets an error reach the game, and none does anything
// without the analytics extension and a tracking id.
#pragma once

#include <optional>
#include <string>

namespace belote {

struct AnalyticsController {
    using OptionalText = std::optional<std::string>;

    /// Sends the screen view "init".
    static void init(const std::string& analyticsCode, const std::string& gameName,
                     const std::string& version);

    /// Whether `init` found the extension and was given a tracking id.
    [[nodiscard]] static bool supprted();

    // What the screens report. A variant that the lobby does not offer is not reported.

    /// The table is shown, outside the tutorial.
    static void trackTable(int variant);
    /// A game is asked for, from the lobby or by playing again.
    static void trackVariantChosen(int variant);
    static void trackEndOfGame();

    static void screenTracker(const std::string& screen);
    /// A value of 0 is left out.
    static void eventTracker(const std::string& action, const std::string& category, int value = 0,
                             const OptionalText& label = {});
    static void timingTracker(const std::string& type, unsigned time, const OptionalText& name = {},
                              const OptionalText& label = {});
    static void transactionTracker(const std::string& itemCode, const std::string& itemName,
                                   const std::string& category, double value, int quantity);
    static void bugTracker(std::string title, const std::string& description = "",
                           bool critical = false);
};

} // namespace belote
