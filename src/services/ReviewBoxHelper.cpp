/*
 * Wraps the rating prompt that the extension makes. `init` builds the prompt and keeps it, its
 * configuration and the listener for the player's choice in one state for the run. The other
 * operations reach the prompt through `withPrompt`, which skips both the operation and its log
 * line while there is none. A choice comes back through `onChoice`, which logs it and passes it to
 * the callback given to `init`.
 */
#include "services/ReviewBoxHelper.h"

#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"

namespace belote {
namespace {

using platform::RateChoice;
using platform::RatePrompt;

struct ReviewBox {
    ReviewBoxConfig config;
    std::unique_ptr<RatePrompt> prompt;
    platform::Handle choices;
};

ReviewBox& reviewBox() {
    return platform::Runtime::single<ReviewBox>();
}

void trace(std::string_view line) {
    platform::log::trace("[ReviewBoxHelper] {}", line);
}

void onChoice(const std::shared_ptr<IReviewBoxCallback>& callback, RateChoice choice) {
    // Logs the choice in any case, then calls the given member function if there is a callback.
    // `std::invoke` accepts the shared pointer in place of an object.
    const auto tell = [&](std::string_view line, void (IReviewBoxCallback::*operation)()) {
        trace(line);
        if (callback) {
            std::invoke(operation, callback);
        }
    };
    switch (choice) {
    case RateChoice::NOW: return tell("user did rate", &IReviewBoxCallback::onDidRate);
    case RateChoice::LATER:
        return tell("user declined rate", &IReviewBoxCallback::onDeclinedToRate);
    case RateChoice::NEVER:
        return tell("user will never rate", &IReviewBoxCallback::onWillNeverRate);
    }
}

void withPrompt(const std::function<void(RatePrompt&)>& operation, std::string_view line) {
    if (RatePrompt* prompt = ReviewBoxHelper::rateDialog()) {
        // The line is logged after the operation, so an operation that throws leaves no line
        // claiming that it ran.
        operation(*prompt);
        trace(line);
    }
}

} // namespace

void ReviewBoxHelper::init(const ReviewBoxConfig& config,
                           const std::shared_ptr<IReviewBoxCallback>& callback) {
    const auto extension = platform::Extensions::current().ratePrompt;
    ReviewBox& box = reviewBox();
    // The earlier prompt goes first, so that the new one reads the counters that it leaves.
    box = {.config = config};
    if (extension) {
        box.prompt = extension->create(config);
    }
    // The callback hears of a failed set-up too, as `false`, and it is told before choices are
    // connected.
    if (callback) {
        callback->onReviewBoxInitialized(box.prompt != nullptr);
    }
    if (!box.prompt) {
        trace("initialize fail");
        return;
    }
    // The bound function holds its own copy of the shared pointer, which keeps the callback alive
    // for as long as the connection holds the function.
    box.choices = box.prompt->chosen.connect(std::bind_front(onChoice, callback));
    trace("initialize ok");
    trace(fmt::format("did rate this={},Conditions met={}", box.prompt->hasRatedCurrentVersion(),
                      box.prompt->areConditionsMet()));
}

void ReviewBoxHelper::onLaunch() {
    if (const RatePrompt* prompt = rateDialog();
        prompt != nullptr && !prompt->hasRatedCurrentVersion()) {
        withPrompt(&RatePrompt::registerLaunch, "rule app launch called");
    } else {
        trace("not registering launch since user already rated");
    }
}

void ReviewBoxHelper::incrementEvent() {
    withPrompt(&RatePrompt::incrementEventCount, "rule increment event called");
}

void ReviewBoxHelper::showDialog(const std::optional<ReviewBoxConfig>& config) {
    // A given configuration serves this showing only; the one stored by `init` is not changed.
    // Capturing by reference works because `withPrompt` runs the function before it returns.
    withPrompt([&](RatePrompt& prompt) { prompt.show(config.value_or(reviewBox().config)); },
               "force to show dialog called");
}

void ReviewBoxHelper::resetConditions() {
    withPrompt(&RatePrompt::resetCounters, "reseted conditions");
}

void ReviewBoxHelper::useTestMode() {
    withPrompt(&RatePrompt::useTestMode, "using test mode");
}

// The state keeps ownership. A pointer obtained here ends with the next `init`, which replaces the
// prompt, so it should not be stored.
RatePrompt* ReviewBoxHelper::rateDialog() {
    return reviewBox().prompt.get();
}

} // namespace belote
