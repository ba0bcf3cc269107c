/*
 * Decides when to ask for a rating, from counters and dates kept in a local store. Each launch or
 * event is counted first, then the conditions are tested, and the dialog opens if they hold. The
 * answer goes back into the store, where a rated version or a refusal blocks later prompts, and is
 * then emitted through `chosen`.
 */
#include "platform/extensions/standins/RatePromptStandIn.h"

#include "platform/extensions/standins/StandInDialog.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Runtime.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view LAUNCHES = "launches";
constexpr std::string_view EVENTS = "events";
constexpr std::string_view FIRST_LAUNCH = "firstLaunch";
constexpr std::string_view LAST_SHOWN = "lastShown";
constexpr std::string_view RATED_VERSION = "ratedVersion";
constexpr std::string_view REFUSED = "refused";

const std::string& currentVersion() {
    return Runtime::current().options.descriptor.versionNumber;
}

class StoredPrompt : public RatePrompt {
public:
    explicit StoredPrompt(RatePromptConfig config) : _config(std::move(config)) {}

    [[nodiscard]] bool hasRatedCurrentVersion() const override {
        // A missing entry equals no version, and a rating stops counting once the version changes.
        return _store.get(RATED_VERSION) == currentVersion();
    }

    [[nodiscard]] bool areConditionsMet() const override {
        // Test mode overrides even a refusal. The first launch must be present as well as old
        // enough, because `isOlder` takes a missing date as long past. For the last showing that
        // is just what is wanted: no prompt yet means no cool-down.
        return _testMode ||
               (!_store.get(REFUSED) && !hasRatedCurrentVersion() &&
                number(LAUNCHES) >= _config.minLaunchAppToShowBox &&
                number(EVENTS) >= _config.minEventsCountToShowBox && _store.get(FIRST_LAUNCH) &&
                isOlder(FIRST_LAUNCH, _config.minDaysToShowBox) &&
                isOlder(LAST_SHOWN, _config.coolDownInDaysToShowBox));
    }

    void registerLaunch() override {
        // Stamped once, and before the count, whose test of the conditions needs this date.
        if (!_store.get(FIRST_LAUNCH)) {
            stamp(FIRST_LAUNCH);
        }
        count(LAUNCHES);
    }

    void incrementEventCount() override { count(EVENTS); }

    void show(const RatePromptConfig& texts) override {
        // Stamped on opening, so the cool-down runs whatever the answer. LATER, which going back
        // also means, stores nothing else.
        stamp(LAST_SHOWN);
        const auto choosing = [this](RateChoice choice) {
            return [this, choice] { choose(choice); };
        };
        _dialog.open({
            .name = "rate-prompt",
            .title = texts.title,
            .message = texts.message,
            .choices = {{"rate-now", texts.rateNowLabel, choosing(RateChoice::NOW)},
                        {"rate-later", texts.declineLabel, choosing(RateChoice::LATER)},
                        {"rate-never", texts.neverAgainLabel, choosing(RateChoice::NEVER)}},
            .onBack = choosing(RateChoice::LATER),
        });
    }

    void resetCounters() override {
        // This forgets a refusal and a rating too. Outside test mode, events cannot bring the
        // prompt back until a launch is registered again.
        for (const auto key :
             {LAUNCHES, EVENTS, FIRST_LAUNCH, LAST_SHOWN, RATED_VERSION, REFUSED}) {
            _store.set(key, std::nullopt);
        }
    }

    void useTestMode() override { _testMode = true; }

private:
    /// 0 for what is missing, which as a date is long ago.
    [[nodiscard]] std::int64_t number(std::string_view key) const {
        const std::string_view text = _store.get(key).value_or("");
        std::int64_t value = 0;
        // Text that is not a number leaves the value at 0.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    [[nodiscard]] bool isOlder(std::string_view dateKey, int days) const {
        // Days are spans of 24 hours, not calendar days: for 3, a date exactly 72 hours ago
        // already passes.
        return WallTime(std::chrono::milliseconds(number(dateKey))) <=
               Runtime::current().wallTime() - std::chrono::days(days);
    }

    void stamp(std::string_view dateKey) {
        _store.set(dateKey,
                   std::to_string(Runtime::current().wallTime().time_since_epoch().count()));
    }

    void count(std::string_view key) {
        _store.set(key, std::to_string(number(key) + 1));
        // The new count is already stored, so a minimum of 5 launches is met on the fifth.
        if (areConditionsMet()) {
            show(_config);
        }
    }

    void choose(RateChoice choice) {
        if (choice == RateChoice::NOW) {
            _store.set(RATED_VERSION, currentVersion());
        } else if (choice == RateChoice::NEVER) {
            _store.set(REFUSED, "yes");
        }
        // Emitted after the store is updated, so a listener that asks `hasRatedCurrentVersion`
        // after NOW gets true.
        chosen.emit(choice);
    }

    RatePromptConfig _config;
    bool _testMode = false;
    LocalStore _store{"stand-in.rate"};
    StandInDialog _dialog;
};

} // namespace

std::unique_ptr<RatePrompt> RatePromptStandIn::create(const RatePromptConfig& config) {
    return std::make_unique<StoredPrompt>(config);
}

} // namespace platform
