/*
 * Covers the home screen through what a player does there: keys, button taps and the popup that
 * asks before quitting. Results are read from the navigation history, the sounds and links that
 * the app records, and whether it has quit. Some tests relaunch the app with settings of their
 * own.
 */
#include "model/GameEvents.h"
#include "model/ScreenModels.h"
#include "model/UserPreferences.h"
#include "support/ScreenTest.h"
#include "ui/home/HomeView.h"
#include "ui/popups/ExitTutorialPopupView.h"

namespace belote {
namespace {

using platform::Key;
using testing::ElementsAre;

class HomeTest : public ScreenTest {
protected:
    HomeView& view() { return *app().find<HomeView>(); }
    bool asksToExit() { return app().find<ExitTutorialPopupView>() != nullptr; }
};

TEST_F(HomeTest, OnlyTheYesButtonQuits) {
    app().pressKey(Key::BACK);
    EXPECT_TRUE(asksToExit());
    EXPECT_FALSE(app().reachablePoint(view().singlePlayerButton()));
    app().pressKey(Key::BACK);
    EXPECT_FALSE(asksToExit());

    app().pressKey(Key::BACK);
    app().tap("announcement_popup_btnNo");
    EXPECT_FALSE(asksToExit());
    EXPECT_FALSE(app().hasQuit());

    app().pressKey(Key::BACK);
    app().tap("announcement_popup_btnYes");
    EXPECT_TRUE(app().hasQuit());
}

TEST_F(HomeTest, AConfirmationThatGoesWithTheViewCountsAsClosed) {
    app().pressKey(Key::BACK);
    // The home view leaves with its question still open. BACK then returns from the lobby, and the
    // next BACK must ask again; a view that still took the question for open would try to close it
    // instead.
    app().bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_LOBBY_SCREENS);
    app().pressKey(Key::BACK);
    EXPECT_FALSE(asksToExit());

    app().pressKey(Key::BACK);
    EXPECT_TRUE(asksToExit());
}

TEST_F(HomeTest, TheSoundToggleIsRememberedAndFollowsThePreference) {
    app().tap(view().soundButton());
    app().tap(PLAY);
    // One click for two taps: the toggle clicks before it mutes, and PLAY is then silent.
    EXPECT_THAT(app().sounds, ElementsAre(CLICK));

    app().restart();
    EXPECT_TRUE(view().soundButton().isSelected());

    // The preference changes without a tap, and the event makes the button catch up. Selected
    // means that the sound is off.
    UserPreferences::updateAudio(false);
    app().bus().dispatch(MuteSoundEvent::TOGGLE_SOUND);
    EXPECT_FALSE(view().soundButton().isSelected());
}

TEST_F(HomeTest, TheButtonAndTheMenuKeyOpenOneSettingsMenu) {
    app().tap(view().configButton());
    app().pressKey(Key::MENU);
    EXPECT_EQ(app().history(), (Names{"home", "menu"}));

    // An open menu takes BACK for itself, so the question to quit does not appear.
    app().pressKey(Key::BACK);
    EXPECT_FALSE(asksToExit());
    app().pressKey(Key::MENU);
    EXPECT_EQ(app().history(), (Names{"home", "menu"}));
}

TEST_F(HomeTest, TheSettingsOpenOverTheConfirmationAndLeaveItLiveWhenTheyClose) {
    app().pressKey(Key::BACK);
    app().pressKey(Key::MENU);
    EXPECT_EQ(app().history(), (Names{"home", "menu"}));

    app().pressKey(Key::BACK);
    EXPECT_TRUE(asksToExit());
    app().tap("announcement_popup_btnNo");
    EXPECT_FALSE(asksToExit());
    EXPECT_FALSE(app().hasQuit());
}

TEST_F(HomeTest, ThePublishersNameCannotChangeTheStoreAddress) {
    launch({.settings = {{"BELOTE_PUBLISHER", "Cartes & Cie"}}}).tap("btnMoreGames_fr");
    // The space becomes %20 and the ampersand %26; left bare, the ampersand would end the query's
    // value after "Cartes".
    EXPECT_THAT(app().links, ElementsAre("market://search?q=pub:Cartes%20%26%20Cie"));
}

TEST_F(HomeTest, HomeAndLobbyInviteFriends) {
    launch({.standIns = true, .settings = {{"BELOTE_FACEBOOK_APP_ID", "1"}}});
    app().tap("main_btnInviteFriends");
    app().tap("login-accept");
    app().tap("dialog-send");

    app().tap(PLAY);
    app().tap("main_btnInviteFriends");
    // No login is accepted this time: the one given on the home screen still holds.
    EXPECT_TRUE(app().shows("social-dialog"));
}

TEST_F(HomeTest, ADueInterstitialIsAskedForOnceByWhicheverScreenComesNext) {
    int requests = 0;
    const auto counting = countInterstitials(requests);
    bool& due = app().bean<UserActionsData>().showBanner;

    due = true;
    app().tap(PLAY);
    EXPECT_EQ(requests, 1);
    due = true;
    app().pressKey(Key::BACK);
    EXPECT_EQ(requests, 2);
    // The flag is not raised again before this tap, so the count stays at 2: the request before it
    // used the flag up.
    app().tap(PLAY);
    EXPECT_EQ(requests, 2);
}

} // namespace
} // namespace belote
