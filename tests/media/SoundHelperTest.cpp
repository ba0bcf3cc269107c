/*
 * Checks when sounds start and stop, which ones the random functions pick, and what happens if a
 * file cannot be loaded. A recording player takes the place of the sound device, and the display
 * is started because a stopped one keeps sounds from starting. The player has to be installed
 * before a SoundHelper is built, since construction already loads the files.
 */
#include "media/SoundHelper.h"

#include "model/UserPreferences.h"
#include "platform/display/Display.h"
#include "platform/runtime/Pictures.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <set>

namespace belote {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Speaker : platform::SoundPlayer {
    bool load(const std::filesystem::path& file) override { return file.filename() != missing; }
    // A set of file stems drops repeats and sorts by name, which is why Three comes before Two in
    // the expectations.
    void play(const std::filesystem::path& file) override { playing.insert(file.stem()); }
    void stopAll() override { playing.clear(); }

    std::string missing;
    std::set<std::string> playing;
};

class SoundHelperTest : public RuntimeTest {
protected:
    SoundHelperTest() {
        runtime->devices.sound = speaker;
        display.start();
    }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    platform::Display& display = platform::Display::current();
};

TEST_F(SoundHelperTest, NothingStartsWhileMutedOrPausedButSoundsStillStop) {
    const SoundHelper sound;
    sound.playSound(SoundHelper::BUTTONS_CLICKS);

    // The first card sound is tried with the display stopped, the second with the display running
    // but the audio disabled, so each condition is tested alone.
    display.stop();
    sound.playSound(SoundHelper::CARD_CLICKED);
    display.start();
    UserPreferences::updateAudio(true);
    sound.playSound(SoundHelper::CARD_CLICKED);
    EXPECT_THAT(speaker->playing, ElementsAre("SoundClickBtn"));

    sound.stopAllSounds();
    EXPECT_THAT(speaker->playing, IsEmpty());
}

TEST_F(SoundHelperTest, EachRandomSoundIsOneOfItsThree) {
    const auto heardFrom = [this](void (SoundHelper::*play)() const) {
        const SoundHelper sound;
        // With even, independent draws, the chance that 50 of them miss one of three sounds is
        // about 3 * (2/3)^50, or 5 in a billion.
        for (int draw = 0; draw < 50; ++draw) {
            (sound.*play)();
        }
        // Emptying the set here lets the next call start without the sounds of this one.
        return std::exchange(speaker->playing, {});
    };
    EXPECT_THAT(heardFrom(&SoundHelper::playRandomMoveCardSound),
                ElementsAre("SoundMoveCardOne", "SoundMoveCardThree", "SoundMoveCardTwo"));
    EXPECT_THAT(
        heardFrom(&SoundHelper::playRandomMoveFlipCardSound),
        ElementsAre("SoundMoveFlipCardOne", "SoundMoveFlipCardThree", "SoundMoveFlipCardTwo"));
}

TEST_F(SoundHelperTest, AMissingFileIsNamedByTheErrorThatEndsTheRun) {
    speaker->missing = "SoundVictory.wav";
    EXPECT_THAT([] { const SoundHelper sound; },
                testing::ThrowsMessage<platform::AssetError>(
                    testing::HasSubstr("sounds/SoundVictory.wav")));
}

} // namespace
} // namespace belote
