// The sound bank: silent while the player has switched sound off or the application is paused.
#pragma once

#include <filesystem>
#include <map>
#include <string_view>

namespace belote {

class SoundHelper {
public:
    enum SoundId {
        BUTTONS_CLICKS,
        SOUND_MOVE_FLIP_CARD_ONE,
        SOUND_MOVE_FLIP_CARD_TWO,
        SOUND_MOVE_FLIP_CARD_THREE,
        SOUND_MOVE_CARD_ONE,
        SOUND_MOVE_CARD_TWO,
        SOUND_MOVE_CARD_THREE,
        DISTRIBUTE_CARDS,
        CARD_CLICKED,
        SOUND_CHAT_MESSAGE,
        SOUND_END_VICTORY,
        SOUND_END_DEFEAT,
        SOUND_TURN_START,
        SOUND_COUNT_DOWN,
        SOUND_POPUP_OPEN,
    };

    /// The name by which the sound is known: "buttonsClicks" for `BUTTONS_CLICKS`.
    [[nodiscard]] static std::string_view id(SoundId soundId);

    /// Loads every sound, unless the program has no sound device. Throws `AssetError` when one
    /// cannot be loaded.
    SoundHelper();

    void playSound(SoundId soundId) const;
    void playRandomMoveFlipCardSound() const;
    void playRandomMoveCardSound() const;
    void stopAllSounds() const;

    /// A whole number from `minValue` to `maxValue`, both included.
    [[nodiscard]] static int randomValueRange(int minValue, int maxValue);

private:
    void playOneOf(SoundId first, SoundId last) const;

    std::map<SoundId, std::filesystem::path> _loaded;
};

} // namespace belote
