/*
 * Loads a fixed table of sounds into the sound device and plays them by enumeration value. The
 * constructor records each loaded file in `_loaded`, and every play goes through playSound, which
 * asks for the preference and the display's state anew each time. Without a device the map stays
 * empty and play requests do nothing.
 */
#include "media/SoundHelper.h"

#include "model/UserPreferences.h"
#include "platform/display/Display.h"
#include "platform/runtime/Pictures.h"
#include "platform/runtime/Runtime.h"

#include <fmt/core.h>

#include <array>

namespace belote {
namespace {

using platform::Runtime;

// One row of the table: the enumeration value, the public name, and the file name without its
// ".wav".
struct Sound {
    SoundHelper::SoundId soundId;
    std::string_view id;
    std::string_view asset;
};

/// In the order of the enumeration.
constexpr std::array<Sound, SoundHelper::SOUND_POPUP_OPEN + 1> SOUNDS{{
    {SoundHelper::BUTTONS_CLICKS, "buttonsClicks", "SoundClickBtn"},
    {SoundHelper::SOUND_MOVE_FLIP_CARD_ONE, "soundMoveFlipCardOne", "SoundMoveFlipCardOne"},
    {SoundHelper::SOUND_MOVE_FLIP_CARD_TWO, "soundMoveFlipCardTwo", "SoundMoveFlipCardTwo"},
    {SoundHelper::SOUND_MOVE_FLIP_CARD_THREE, "soundMoveFlipCardThree", "SoundMoveFlipCardThree"},
    {SoundHelper::SOUND_MOVE_CARD_ONE, "soundMoveCardOne", "SoundMoveCardOne"},
    {SoundHelper::SOUND_MOVE_CARD_TWO, "soundMoveCardTwo", "SoundMoveCardTwo"},
    {SoundHelper::SOUND_MOVE_CARD_THREE, "soundMoveCardThree", "SoundMoveCardThree"},
    {SoundHelper::DISTRIBUTE_CARDS, "soundDistributeCards", "SoundDistributeMorto"},
    {SoundHelper::CARD_CLICKED, "soundCardClicked", "SoundCardClicked"},
    {SoundHelper::SOUND_CHAT_MESSAGE, "soundChatMessage", "SoundChat"},
    {SoundHelper::SOUND_END_VICTORY, "soundEndVictory", "SoundVictory"},
    {SoundHelper::SOUND_END_DEFEAT, "soundEndDefeat", "SoundDefeat"},
    {SoundHelper::SOUND_TURN_START, "soundTurnStart", "SoundTurnStart"},
    {SoundHelper::SOUND_COUNT_DOWN, "soundCountDown", "SoundCountDown"},
    {SoundHelper::SOUND_POPUP_OPEN, "soundPopupOpen", "SoundPopup"},
}};

// Checked at compile time because `id` uses the enumeration value as the row's index. The array's
// size follows from the last value, so a forgotten row leaves a zero-filled one at the end, which
// fails the check too.
static_assert(
    [] {
        for (std::size_t row = 0; row < SOUNDS.size(); ++row) {
            if (SOUNDS.at(row).soundId != static_cast<SoundHelper::SoundId>(row)) {
                return false;
            }
        }
        return true;
    }(),
    "the rows are in the order of the sounds");

// Null when the program has no sound device. The runtime's devices keep ownership.
platform::SoundPlayer* soundDevice() {
    return Runtime::current().devices.sound.get();
}

} // namespace

SoundHelper::SoundHelper() {
    if (soundDevice() == nullptr) {
        return;
    }
    const auto folder = Runtime::current().options.applicationDir / "sounds";
    for (const Sound& sound : SOUNDS) {
        const auto file = folder / fmt::format("{}.wav", sound.asset);
        // Like any other installed file, a sound that is missing or damaged ends the run.
        if (!soundDevice()->load(file)) {
            throw platform::AssetError(file);
        }
        // Recorded only after a successful load; the same path later tells the device what to
        // play.
        _loaded.emplace(sound.soundId, file);
    }
}

// The checked access throws std::out_of_range for a number beyond the table.
std::string_view SoundHelper::id(SoundId soundId) {
    return SOUNDS.at(soundId).id;
}

void SoundHelper::playSound(SoundId soundId) const {
    const auto sound = _loaded.find(soundId);
    if (sound != _loaded.end() && !UserPreferences::soundDisabled() &&
        platform::Display::current().isStarted()) {
        // An entry exists only if the constructor found a device, so the pointer is not tested
        // again here.
        soundDevice()->play(sound->second);
    }
}

void SoundHelper::playRandomMoveFlipCardSound() const {
    // Relies on the three variants being neighbours in the enumeration, here 1 to 3; a value
    // inserted between them would join the draw.
    playOneOf(SOUND_MOVE_FLIP_CARD_ONE, SOUND_MOVE_FLIP_CARD_THREE);
}

void SoundHelper::playRandomMoveCardSound() const {
    playOneOf(SOUND_MOVE_CARD_ONE, SOUND_MOVE_CARD_THREE);
}

void SoundHelper::stopAllSounds() const {
    if (soundDevice() != nullptr) {
        soundDevice()->stopAll();
    }
}

int SoundHelper::randomValueRange(int minValue, int maxValue) {
    // The 1 makes the upper bound reachable: for 4 to 6 the draw is below 3, so 0, 1 or 2 is added
    // to 4. `maxValue` must not be less than `minValue`, or the bound drops to zero or below.
    return minValue + Runtime::current().random.below(maxValue - minValue + 1);
}

void SoundHelper::playOneOf(SoundId first, SoundId last) const {
    playSound(static_cast<SoundId>(randomValueRange(first, last)));
}

} // namespace belote
