#include "media/SoundHelper.h"

#include "model/UserPreferences.h"
#include "platform/display/Display.h"
#include "platform/runtime/Pictures.h"
#include "platform/runtime/Runtime.h"

#include <fmt/core.h>

namespace belote {
namespace {

using platform::Runtime;

constexpr std::pair<SoundHelper::SoundId, std::string_view> ASSETS[] = {
    {SoundHelper::BUTTONS_CLICKS, "SoundClickBtn"},
    {SoundHelper::SOUND_MOVE_FLIP_CARD_ONE, "SoundMoveFlipCardOne"},
    {SoundHelper::SOUND_MOVE_FLIP_CARD_TWO, "SoundMoveFlipCardTwo"},
    {SoundHelper::SOUND_MOVE_FLIP_CARD_THREE, "SoundMoveFlipCardThree"},
    {SoundHelper::SOUND_MOVE_CARD_ONE, "SoundMoveCardOne"},
    {SoundHelper::SOUND_MOVE_CARD_TWO, "SoundMoveCardTwo"},
    {SoundHelper::SOUND_MOVE_CARD_THREE, "SoundMoveCardThree"},
    {SoundHelper::DISTRIBUTE_CARDS, "SoundDistributeMorto"},
    {SoundHelper::CARD_CLICKED, "SoundCardClicked"},
    {SoundHelper::SOUND_CHAT_MESSAGE, "SoundChat"},
    {SoundHelper::SOUND_END_VICTORY, "SoundVictory"},
    {SoundHelper::SOUND_END_DEFEAT, "SoundDefeat"},
    {SoundHelper::SOUND_TURN_START, "SoundTurnStart"},
    {SoundHelper::SOUND_COUNT_DOWN, "SoundCountDown"},
    {SoundHelper::SOUND_POPUP_OPEN, "SoundPopup"},
};

platform::SoundPlayer* soundDevice() {
    return Runtime::current().devices.sound.get();
}

} // namespace

SoundHelper::SoundHelper() {
    if (soundDevice() == nullptr) {
        return;
    }
    const auto folder = Runtime::current().options.applicationDir / "sounds";
    for (const auto& [soundId, asset] : ASSETS) {
        const auto file = folder / fmt::format("{}.wav", asset);
        // Like any other installed file, a sound that is missing or damaged ends the run.
        if (!soundDevice()->load(file)) {
            throw platform::AssetError(file);
        }
        _loaded.emplace(soundId, file);
    }
}

void SoundHelper::playSound(SoundId soundId) const {
    const auto sound = _loaded.find(soundId);
    if (sound != _loaded.end() && !UserPreferences::soundDisabled() &&
        platform::Display::current().isStarted()) {
        soundDevice()->play(sound->second);
    }
}

void SoundHelper::playRandomMoveFlipCardSound() const {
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
    return minValue + Runtime::current().random.below(maxValue - minValue + 1);
}

void SoundHelper::playOneOf(SoundId first, SoundId last) const {
    playSound(static_cast<SoundId>(randomValueRange(first, last)));
}

} // namespace belote
