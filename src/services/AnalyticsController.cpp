/*
 * Turns what happens in the game into analytics hits and hands them to one tracker that is kept
 * for the run. `init` has to come first: until it has made the tracker, hits are dropped without a
 * word. The reports about tables, variants and the end of a game build on `screenTracker` and
 * `eventTracker`. These two, like the other trackers, wrap their data in a hit and pass it to
 * `send`, the one place where a hit leaves and where a failure is caught and logged.
 */
#include "services/AnalyticsController.h"

#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace belote {
namespace {

using platform::Runtime;
using platform::log::trace;

constexpr const char* SINGLE_PLAYER = "SINGLE";
constexpr std::array VARIANT_NAMES{"CLASSICO", "CLASSICO_COM_ANUNCIO", "COINCHE"};
constexpr int TRANSACTION_SUFFIXES = 1000;

// `supported` is set before the tracker is made, so it can be true while `tracker` is null, namely
// when making the tracker threw. Sending therefore tests `tracker`, not `supported`.
struct Analytics {
    bool supported = false;
    std::unique_ptr<platform::AnalyticsTracker> tracker;
};

Analytics& analytics() {
    return Runtime::single<Analytics>();
}

// Guards the index into `VARIANT_NAMES`: 0 to 2 pass, while -1 or 3 would read outside the array.
bool isNamed(int variant) {
    return variant >= 0 && variant < std::ssize(VARIANT_NAMES);
}

void send(std::string_view failureTag, const platform::AnalyticsHit& hit) {
    try {
        if (const auto& tracker = analytics().tracker) {
            tracker->send(hit);
        }
    } catch (const std::exception& failure) {
        trace("{}: {}", failureTag, failure.what());
    }
}

} // namespace

void AnalyticsController::init(const std::string& analyticsCode, const std::string& gameName,
                               const std::string& version) {
    const auto extension = platform::Extensions::current().analytics;
    Analytics& state = analytics();
    // The whole state is replaced, so a second `init` drops the earlier tracker even when the new
    // call ends up unsupported.
    state = {.supported = extension && !analyticsCode.empty()};
    if (!state.supported) {
        return;
    }
    try {
        // The tracker is stored before it is set up. If a later step throws, it stays in place and
        // still receives hits.
        state.tracker = extension->tracker(analyticsCode);
        state.tracker->setApplication(gameName, version);
        trace("[AnalyticsController] manual dispatch: {}", extension->dispatchesManually());
        screenTracker("init");
    } catch (const std::exception& failure) {
        trace("INIT: {}", failure.what());
    }
}

bool AnalyticsController::supprted() {
    return analytics().supported;
}

void AnalyticsController::trackTable(int variant) {
    if (isNamed(variant)) {
        // Variant 2 gives the screen "SINGLE - COINCHE".
        screenTracker(fmt::format("{} - {}", SINGLE_PLAYER, VARIANT_NAMES[variant]));
    }
}

void AnalyticsController::trackVariantChosen(int variant) {
    if (isNamed(variant)) {
        // Here the mode is the category and the variant is the action: variant 0 sends the action
        // "CLASSICO -" under "SINGLE".
        eventTracker(fmt::format("{} -", VARIANT_NAMES[variant]), SINGLE_PLAYER);
    }
}

void AnalyticsController::trackEndOfGame() {
    screenTracker("FIM DE JOGO");
}

void AnalyticsController::screenTracker(const std::string& screen) {
    send("SCREEN", platform::ScreenViewHit{screen});
}

void AnalyticsController::eventTracker(const std::string& action, const std::string& category,
                                       int value, const OptionalText& label) {
    send("EVENT", platform::EventHit{category, action,
                                     value != 0 ? std::optional(value) : std::nullopt, label});
}

void AnalyticsController::timingTracker(const std::string& type, unsigned time,
                                        const OptionalText& name, const OptionalText& label) {
    send("TIMING", platform::TimingHit{type, time, name, label});
}

void AnalyticsController::transactionTracker(const std::string& itemCode,
                                             const std::string& itemName,
                                             const std::string& category, double value,
                                             int quantity) {
    Runtime& runtime = Runtime::current();
    // The clock alone would give two transactions in the same tick the same id. The random suffix
    // makes that unlikely, though not impossible.
    const std::string id = fmt::format("{}-{}", runtime.wallTime().time_since_epoch().count(),
                                       runtime.random.below(TRANSACTION_SUFFIXES));
    send("TRANSACTION", platform::TransactionHit{
                            id, category, value, {itemCode, itemName, category, value, quantity}});
}

void AnalyticsController::bugTracker(std::string title, const std::string& description,
                                     bool critical) {
    // The letter is taken as `unsigned char` because `std::toupper` is undefined for negative
    // values, which a plain `char` can hold for accented letters. `title` is a copy, so the
    // caller's text stays as it was.
    std::ranges::transform(title, title.begin(), [](unsigned char letter) {
        return static_cast<char>(std::toupper(letter));
    });
    send("BUG", platform::ExceptionHit{title + " - " + description, critical});
}

} // namespace belote
