/*
 * Checks that loading returns a false result instead of throwing, for a picture and for a missing
 * file.
 */
#include "platform/desktop/SdlSoundPlayer.h"

#include "platform/desktop/Host.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SdlSoundPlayer, RefusesAFileThatIsNoSound) {
    SdlSoundPlayer player;
    EXPECT_FALSE(player.load(host::applicationFolder("belote") / "splash.qoi"));
    EXPECT_FALSE(player.load(host::applicationFolder("belote") / "sounds/none.wav"));
}

} // namespace
} // namespace platform
