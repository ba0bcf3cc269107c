// The real screens with the stand-ins for advertising and analytics.
#include "harness/TablePlayer.h"
#include "model/UserPreferences.h"
#include "platform/display/Display.h"
#include "support/AppTest.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using Decision = TablePlayer::Decision;

using AdvertisingTest = AppTest;

TEST_F(AdvertisingTest, OnlyARealGameShowsTheBannerAndReportsItsTable) {
    constexpr std::string_view TABLE_HIT = R"(screen "SINGLE - COINCHE")";
    launch(
        {.standIns = true, .tutorialSeen = false, .settings = {{"BELOTE_ANALYTICS_CODE", "id"}}});
    EXPECT_TRUE(app().shows("ad-banner"));

    TablePlayer(app()).startGame(protocol::COINCHE);
    EXPECT_FALSE(app().shows("ad-banner"));
    EXPECT_FALSE(app().logged.contains(TABLE_HIT));

    app().tap("tutorial_topbar_btnQuit");
    app().tap("announcement_popup_btnYes");
    EXPECT_TRUE(app().shows("ad-banner"));
    EXPECT_TRUE(app().logged.contains(TABLE_HIT));
}

TEST_F(AdvertisingTest, TheGameWaitsUnderTheInterstitialOfTheTwentiethCardAndThenGoesOn) {
    launch({.standIns = true});
    // Leaves the count one short of the maximum, so that the single card decided below reaches it.
    UserPreferences::updateNumInteractions(UserPreferences::MAX_USER_INTERACTIONS - 1);
    TablePlayer player(app());
    player.startGame(protocol::CLASSIC);
    ASSERT_TRUE(player.playUntil(Decision::CARD));
    player.decide();

    app().advanceUntil([this] { return app().shows("ad-interstitial"); });
    // However long the advertisement stays open, the display stays stopped until it is closed.
    app().advance(1min);
    EXPECT_FALSE(platform::Display::current().isStarted());

    app().tap("ad-close");
    ASSERT_TRUE(player.playUntil(Decision::CARD));
    player.decide();
    // The count began again after the advertisement, so it holds only the card just played.
    EXPECT_EQ(UserPreferences::numSingleInteractions(), 1);
}

} // namespace
} // namespace belote
