// The native prompt that asks for a rating. It keeps its own counters and chooses its own moment.
#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

struct RatePromptConfig {
    std::string iosAppId;
    std::string title;
    std::string message;
    std::string rateNowLabel;
    std::string declineLabel;
    std::string neverAgainLabel;
    int minLaunchAppToShowBox = 0;
    int minEventsCountToShowBox = 0;
    int minDaysToShowBox = 0;
    int coolDownInDaysToShowBox = 0;
};

enum class RateChoice { NOW, LATER, NEVER };

class RatePrompt {
public:
    virtual ~RatePrompt() = default;

    [[nodiscard]] virtual bool hasRatedCurrentVersion() const = 0;
    [[nodiscard]] virtual bool areConditionsMet() const = 0;

    /// Each counts one more, and shows the prompt if that meets its conditions.
    virtual void registerLaunch() = 0;
    virtual void incrementEventCount() = 0;

    /// Shows the prompt at once, with the title, the message and the labels of the configuration.
    virtual void show(const RatePromptConfig& texts) = 0;
    virtual void resetCounters() = 0;

    /// From now on the conditions count as met.
    virtual void useTestMode() = 0;

    Signal<RateChoice> chosen;
};

class RatePromptExtension {
public:
    virtual ~RatePromptExtension() = default;

    [[nodiscard]] virtual std::unique_ptr<RatePrompt> create(const RatePromptConfig& config) = 0;
};

} // namespace platform
