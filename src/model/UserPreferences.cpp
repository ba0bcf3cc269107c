/*
 * Holds one shared set of settings in memory and mirrors it as JSON text in persistent storage.
 * The static getters read the shared instance; the static updaters go through `update`, which
 * changes one field and saves the whole record. Stored settings must therefore be loaded before
 * the first update, or the values in memory are saved in their place.
 */
#include "model/UserPreferences.h"

#include "model/PersistentDataHelper.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace belote {
namespace {

using nlohmann::json;

// Loading and saving share these keys. After a key is renamed, values stored under its old name
// read as missing.
constexpr const char* COLOR = "colorGameBackground";
constexpr const char* SPEED = "speedAnimation";
constexpr const char* SOUND_DISABLED = "soundDisabled";
constexpr const char* FIRST_TIME_TUTORIAL = "firstTimeTutorial";
constexpr const char* HINT_MINIMIZED = "gameHintMinimized";
constexpr const char* INTERACTIONS = "numSingleInteractions";
constexpr const char* SHOW_BANNER = "showSingleBanner";

/// Keeps the conversion to a duration, and the sums that animations make of it, from overflowing.
constexpr double MAX_SPEED_SECONDS = 3600;
/// Leaves room to count one more.
constexpr int MAX_COUNT = std::numeric_limits<int>::max() - 1;

/// The number under the key, from 0 to `max`; 0 when the key is missing or null.
template <class T>
T readNumber(const json& record, const char* key, T max = std::numeric_limits<T>::max()) {
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        return 0;
    }
    // The range is checked on the double, before a conversion that could overflow T. With a `max`
    // of 3600, 3600 passes and 3601 throws. For a whole-number T a fraction is cut off, so 2.7
    // reads as 2.
    if (!found->is_number() || found->get<double>() < 0 || found->get<double>() > max) {
        throw std::range_error(fmt::format("{} is no number from 0 to {}", key, max));
    }
    return found->get<T>();
}

} // namespace

UserPreferences& UserPreferences::getInstance() {
    return platform::Runtime::single<UserPreferences>();
}

void UserPreferences::getUserPreferences() {
    const auto text = PersistentDataHelper::getData(PersistentDataHelper::USER_PREFERENCES);
    if (!text) {
        return;
    }
    try {
        const auto record = json::parse(*text);
        // The values are gathered in a separate object, so a throw halfway through leaves the
        // current settings as they were and not half replaced.
        UserPreferences loaded;
        loaded._colorGameBackground = readNumber<std::uint32_t>(record, COLOR);
        loaded._speedAnimation =
            platform::fromSeconds(readNumber(record, SPEED, MAX_SPEED_SECONDS));
        // A missing key gives false, but a value of another type throws, null included, and the
        // whole record is then ignored.
        loaded._soundDisabled = record.value(SOUND_DISABLED, false);
        loaded._firstTimeTutorial = record.value(FIRST_TIME_TUTORIAL, false);
        loaded._gameHintMinimized = record.value(HINT_MINIMIZED, false);
        loaded._numSingleInteractions = readNumber(record, INTERACTIONS, MAX_COUNT);
        loaded._showSingleBanner = record.value(SHOW_BANNER, false);
        *this = loaded;
    } catch (const std::exception& failure) {
        platform::log::error("The stored preferences are ignored: {}", failure.what());
    }
}

void UserPreferences::save() const {
    // Every inner list is a pair that begins with a string, so the library builds an object and
    // not an array. The speed is stored in seconds: 700 ms as 0.7.
    const json record{
        {COLOR, _colorGameBackground},        {SPEED, platform::toSeconds(_speedAnimation)},
        {SOUND_DISABLED, _soundDisabled},     {FIRST_TIME_TUTORIAL, _firstTimeTutorial},
        {HINT_MINIMIZED, _gameHintMinimized}, {INTERACTIONS, _numSingleInteractions},
        {SHOW_BANNER, _showSingleBanner}};
    PersistentDataHelper::saveData(PersistentDataHelper::USER_PREFERENCES, record.dump());
}

// T is deduced from both arguments, so the value must have exactly the type of the field.
template <class T>
void UserPreferences::update(T UserPreferences::*field, T value) {
    auto& preferences = getInstance();
    preferences.*field = value;
    preferences.save();
}

// A missing key loads as 0, which is why 0 stands for no setting. Black, 0x000000, thus reads as
// none.
std::optional<std::uint32_t> UserPreferences::colorGameBackground() {
    const auto color = getInstance()._colorGameBackground;
    return color != 0 ? std::optional(color) : std::nullopt;
}

std::optional<platform::Duration> UserPreferences::speedAnimation() {
    const auto speed = getInstance()._speedAnimation;
    return speed != platform::Duration::zero() ? std::optional(speed) : std::nullopt;
}

bool UserPreferences::soundDisabled() {
    return getInstance()._soundDisabled;
}

bool UserPreferences::firstTimeTutorial() {
    return getInstance()._firstTimeTutorial;
}

bool UserPreferences::gameHintMinimized() {
    return getInstance()._gameHintMinimized;
}

int UserPreferences::numSingleInteractions() {
    return getInstance()._numSingleInteractions;
}

bool UserPreferences::showSingleBanner() {
    return getInstance()._showSingleBanner;
}

void UserPreferences::updateTableBkgColor(std::uint32_t color) {
    update(&UserPreferences::_colorGameBackground, color);
}

// The speed must lie between 0 and `MAX_SPEED_SECONDS`, or the next load rejects the whole record.
void UserPreferences::updateAnimationsSpeed(platform::Duration speed) {
    update(&UserPreferences::_speedAnimation, speed);
}

// True turns the sound off.
void UserPreferences::updateAudio(bool soundDisabled) {
    update(&UserPreferences::_soundDisabled, soundDisabled);
}

// No updater sets this flag back to true.
void UserPreferences::tutorialViewed() {
    update(&UserPreferences::_firstTimeTutorial, false);
}

void UserPreferences::updateGameHint(bool minimized) {
    update(&UserPreferences::_gameHintMinimized, minimized);
}

// Takes the new total, not an increment. It must lie between 0 and `MAX_COUNT`, for the same
// reason as the speed's limit.
void UserPreferences::updateNumInteractions(int interactions) {
    update(&UserPreferences::_numSingleInteractions, interactions);
}

void UserPreferences::updateSingleBanner(bool show) {
    update(&UserPreferences::_showSingleBanner, show);
}

} // namespace belote
