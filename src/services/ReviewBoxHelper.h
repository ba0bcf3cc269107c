// Sets up the prompt that asks for a rating. When it appears is its extension's decision.
#pragma once

#include "platform/extensions/RatePromptExtension.h"

#include <optional>

namespace belote {

using ReviewBoxConfig = platform::RatePromptConfig;

class IReviewBoxCallback {
public:
    virtual ~IReviewBoxCallback() = default;

    virtual void onReviewBoxInitialized(bool ok) = 0;
    virtual void onDidRate() = 0;
    virtual void onDeclinedToRate() = 0;
    virtual void onWillNeverRate() = 0;
};

/// Without the extension there is no prompt, and the operations on it do nothing.
struct ReviewBoxHelper {
    /// Makes the prompt, in place of an earlier one.
    static void init(const ReviewBoxConfig& config,
                     const std::shared_ptr<IReviewBoxCallback>& callback = nullptr);

    /// Counts this launch, unless the player has rated this version.
    static void onLaunch();
    static void incrementEvent();

    /// Shows the prompt at once, with other texts than those of `init` if some are given.
    static void showDialog(const std::optional<ReviewBoxConfig>& config = {});
    static void resetConditions();
    static void useTestMode();

    [[nodiscard]] static platform::RatePrompt* rateDialog();
};

} // namespace belote
