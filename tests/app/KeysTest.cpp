// The back and menu keys in every situation, and a deal that is cancelled under the player's own
// menus and popups.
#include "client/CommandQueueManager.h"
#include "harness/TablePlayer.h"
#include "model/NavigationEvents.h"
#include "model/TableModels.h"
#include "platform/runtime/WebView.h"
#include "server/LocalServerEvent.h"
#include "support/AppTest.h"
#include "ui/home/HomeView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/menus/OptionView.h"
#include "ui/menus/OptionsApplicationView.h"
#include "ui/popups/AbandonGamePopupView.h"
#include "ui/popups/ExitTutorialPopupView.h"
#include "ui/popups/NewGamePopupView.h"
#include "ui/popups/WaitingPlayersPopupView.h"
#include "ui/results/EndMatchPopupView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;
using platform::WebView;
using Decision = TablePlayer::Decision;

// Presses the back and menu keys on each screen and compares the navigation history and the views
// found afterwards. The helpers build on one another: press demands silence, expectIgnored demands
// that nothing changes, and expectOnlyBackCloses uses both on the topmost view. Tests often close
// several layers in a row, so the order of those calls is the order in which the views lie, top
// first. The derived fixture adds a deal cancelled because all players passed, whose notice comes
// up over whatever the player has opened.
class KeysTest : public AppTest {
protected:
    template <class View>
    bool shown() {
        return app().find<View>() != nullptr;
    }

    /// Presses the key, which must be silent.
    void press(Key key) {
        // Sounds of earlier taps are dropped, so the check below hears only this key.
        app().sounds.clear();
        app().pressKey(key);
        EXPECT_EQ(app().sounds, Names());
    }

    void expectIgnored(Key key) {
        // The history alone would miss a view that opens without an entry, so the visible objects
        // are compared too.
        const auto before = std::pair(app().history(), app().visibleObjects());
        press(key);
        EXPECT_EQ(std::pair(app().history(), app().visibleObjects()), before);
    }

    /// Over the view, the menu key does nothing and the back key closes it.
    template <class View>
    void expectOnlyBackCloses(const Names& historyAfter) {
        SCOPED_TRACE(typeid(View).name());
        ASSERT_TRUE(shown<View>());
        expectIgnored(Key::MENU);
        press(Key::BACK);
        EXPECT_FALSE(shown<View>());
        EXPECT_EQ(app().history(), historyAfter);
    }

    // Returns only when the player has a decision to make, so the deal is under way and the keys
    // act on the table.
    void sitDown() {
        TablePlayer player(app());
        player.startGame(protocol::CLASSIC);
        player.waitForDecision();
    }

    // Needs the table on top with its keys free, since it relies on the back key opening the popup
    // that holds the quit button.
    void abandon() {
        press(Key::BACK);
        app().tap("popup_btn_quitGame");
    }

    const Names atHome{"home"};
    const Names inLobby{"home", "lobby"};
    const Names atTable{"home", "lobby", "game"};
    const Names inOptions{"home", "lobby", "game", "menu"};
};

TEST_F(KeysTest, OnTheHomeScreenAndInTheSettings) {
    press(Key::BACK);
    EXPECT_TRUE(shown<ExitTutorialPopupView>());
    // The same key that opened the popup closes it again, and the app goes on running.
    press(Key::BACK);
    EXPECT_FALSE(shown<ExitTutorialPopupView>());
    EXPECT_FALSE(app().hasQuit());

    press(Key::MENU);
    app().tap("Jouer Seul");
    app().advance(1s);
    expectOnlyBackCloses<WebView>({"home", "menu"});
    expectOnlyBackCloses<OptionsApplicationView>(atHome);
}

TEST_F(KeysTest, InTheLobby) {
    app().tap("main_btnPlayNow");
    app().tap("singleplayer_btnConfig");
    expectOnlyBackCloses<OptionsApplicationView>(inLobby);
    expectOnlyBackCloses<LobbyView>(atHome);
    EXPECT_TRUE(shown<HomeView>());
}

TEST_F(KeysTest, AtTheTableWithAndWithoutADecisionPopup) {
    sitDown();
    for (const Decision decision : {Decision::TURNED_CARD, Decision::CARD}) {
        ASSERT_TRUE(TablePlayer(app()).playUntil(decision));
        // Opens the popup that the next line closes with a second press.
        press(Key::BACK);
        expectOnlyBackCloses<AbandonGamePopupView>(atTable);
        press(Key::MENU);
        app().tap("ABANDONNER LA PARTIE");
        // Reached through the menu, the popup gives way to the menu and not to the table, so a
        // further press is needed to get back.
        expectOnlyBackCloses<AbandonGamePopupView>(inOptions);
        expectOnlyBackCloses<OptionView>(atTable);
        // Opening and closing all these views neither answers nor loses the decision that was
        // pending.
        EXPECT_EQ(TablePlayer(app()).pendingDecision(), decision);
    }
}

TEST_F(KeysTest, BothAreBlockedWhileTheResultOfADealShows) {
    sitDown();
    ASSERT_TRUE(TablePlayer(app()).playUntil([this] { return shown<EndMatchPopupView>(); }));
    expectIgnored(Key::BACK);
    expectIgnored(Key::MENU);

    // The block ends with the popup, without any action of the player.
    app().advanceUntil([this] { return !shown<EndMatchPopupView>(); });
    press(Key::MENU);
    EXPECT_EQ(app().history(), inOptions);
}

// The end-of-deal popup and the card deck lie under the table, and hear of its going even while the
// display is stopped: the keys are free again, and so is the queue.
TEST_F(KeysTest, TheTableTakenAwayOutOfFocusLeavesNothingHeld) {
    const auto& queue = app().bean<CommandQueueManager>();
    // Two separate moments are tried: the result popup showing, and the card deck's animation at
    // the end of a round.
    for (const bool atTheEndOfADeal : {true, false}) {
        sitDown();
        ASSERT_TRUE(TablePlayer(app()).playUntil(
            [&] { return atTheEndOfADeal ? shown<EndMatchPopupView>() : queue.endRoundAnim; }));
        app().loseFocus();
        // Sent between losing and regaining focus, so the table goes while the display is stopped.
        app().bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_END_GAME_SCREENS);
        app().regainFocus();

        EXPECT_FALSE(queue.endRoundAnim);
        // The end screen is now on top, and the key works only if the table released its block.
        press(Key::BACK);
        EXPECT_EQ(app().history(), inLobby);
    }
}

TEST_F(KeysTest, InTheTutorial) {
    press(Key::MENU);
    app().tap("Tutoriel");
    expectIgnored(Key::MENU);
    // The first press opens the popup; the second, inside the next call, closes it and leaves the
    // tutorial open.
    press(Key::BACK);
    expectOnlyBackCloses<ExitTutorialPopupView>({"home", "tutorial"});
}

TEST_F(KeysTest, AtTheEndOfAGame) {
    sitDown();
    // Jumps straight to the end screen, without playing the game out.
    app().bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_END_GAME_SCREENS);
    expectIgnored(Key::MENU);
    press(Key::BACK);
    EXPECT_EQ(app().history(), inLobby);
    EXPECT_TRUE(shown<LobbyView>());
}

TEST_F(KeysTest, OverTheOtherPopups) {
    sitDown();
    abandon();
    // After an abandoned game this button opens the new game popup, where in the lobby test it led
    // on to the lobby.
    app().tap("main_btnPlayNow");
    expectOnlyBackCloses<NewGamePopupView>(atHome);

    // The popup's data is shared through the bean, so it is filled in before the event that opens
    // the popup.
    app().bean<PopupData>() = {.title = "Titre", .content = "Message"};
    app().bus().dispatch(PopupEvent::OPEN, PopupType::DEFAULT);
    expectOnlyBackCloses<PopupView>(atHome);

    // In play the deal closes the wait for a game before any key can come.
    sitDown();
    app().bean<PopupData>().waitingPlayers = true;
    app().bus().dispatch(PopupEvent::OPEN, PopupType::WAITING_PLAYERS);
    // The history ends at the lobby, so the back key here leaves the table as well as closing the
    // popup.
    expectOnlyBackCloses<WaitingPlayersPopupView>(inLobby);
}

class CancelledDealTest : public KeysTest {
protected:
    /// Passes, game after game, until the server has cancelled a deal. The table lags behind it.
    void passUntilCancelled() {
        // Declared before the listener, which writes to it by reference, so that it outlives it.
        bool cancelled = false;
        const auto listener = app().bus().on(LocalServerEvent::END_MATCH,
                                             [&](bool allPassed) { cancelled = allPassed; });
        TablePlayer player(app());
        sitDown();
        // The notice must be yet to come, which it is not when the player was the last to speak.
        while (!cancelled || shown<WaitingPlayersPopupView>()) {
            // Cleared before every turn, so a cancellation whose notice has already come up does
            // not count and the next deal is tried.
            cancelled = false;
            // Being asked for a card means that somebody has taken, so this deal can no longer be
            // cancelled and a new game is begun.
            if (player.waitForDecision() == Decision::CARD) {
                abandon();
                sitDown();
            } else {
                player.pass();
            }
        }
    }

    void waitForTheNotice() {
        app().advanceUntil([this] { return shown<WaitingPlayersPopupView>(); });
    }

    // Reaching a decision with only the table in the history shows that the notice has gone;
    // answering it shows that the table still takes input.
    void expectPlayGoesOn() {
        TablePlayer player(app());
        player.waitForDecision();
        EXPECT_EQ(app().history(), atTable);
        player.decide();
    }
};

TEST_F(CancelledDealTest, TheMenuAndItsPageCloseBeforeTheNoticeWhichIgnoresTheKeys) {
    passUntilCancelled();
    press(Key::MENU);
    app().tap("options_btnHelp");
    waitForTheNotice();

    // The notice came up last, yet its entry lies below the menu's, so the page and the menu close
    // first.
    expectOnlyBackCloses<WebView>({"home", "lobby", "game", "popup", "menu"});
    app().tap("options_btnClose");
    EXPECT_FALSE(shown<OptionView>());
    EXPECT_TRUE(shown<WaitingPlayersPopupView>());
    // Unlike the other popups, this notice does not close on the back key; the next deal takes it
    // away.
    expectIgnored(Key::BACK);
    expectIgnored(Key::MENU);
    expectPlayGoesOn();
}

TEST_F(CancelledDealTest, TheNextDealTakesThePageAwayAndLeavesTheMenu) {
    passUntilCancelled();
    press(Key::MENU);
    app().tap("options_btnHelp");
    waitForTheNotice();
    app().advanceUntil([this] { return !shown<WaitingPlayersPopupView>(); });

    // The page went with the notice, but the menu under it is still open and closes as usual.
    EXPECT_FALSE(shown<WebView>());
    expectOnlyBackCloses<OptionView>(atTable);
    expectPlayGoesOn();
}

TEST_F(CancelledDealTest, ThePlayerMayKeepPlaying) {
    passUntilCancelled();
    // Opens the abandon popup before the notice arrives, so both are open at once.
    press(Key::BACK);
    waitForTheNotice();

    app().tap("popup_btn_keepOnGame");
    EXPECT_FALSE(shown<AbandonGamePopupView>());
    EXPECT_TRUE(shown<WaitingPlayersPopupView>());
    expectPlayGoesOn();
}

TEST_F(CancelledDealTest, QuittingLeadsHomeWithNothingLeftOpen) {
    // The second round starts from the home screen that the first one ended on.
    for (const bool throughTheMenu : {false, true}) {
        passUntilCancelled();
        press(throughTheMenu ? Key::MENU : Key::BACK);
        if (throughTheMenu) {
            app().tap("ABANDONNER LA PARTIE");
        }
        waitForTheNotice();

        app().tap("popup_btn_quitGame");
        // Gives whatever the cancelled deal still had under way time to show itself before the
        // screen is checked.
        app().advance(10s);
        EXPECT_EQ(app().history(), atHome);
        EXPECT_TRUE(shown<HomeView>());
        EXPECT_FALSE(shown<PopupView>() || shown<OptionView>());
    }
}

} // namespace
} // namespace belote
