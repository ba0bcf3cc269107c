/*
 * Checks the popups that interrupt or precede a game: quitting, continuing a saved game, the
 * message for an unreadable save, and the wait for players or for a redeal. Popups are opened by
 * keys and buttons, or by events on the bus where the game itself would raise them. The tests then
 * compare the screen history, the saved game and the view on show. The clock moves only when a
 * test advances it, so late events can be let through on purpose.
 */
#include "engine/Match.h"
#include "model/TableModels.h"
#include "support/ScreenTest.h"
#include "ui/home/HomeView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/popups/WaitingPlayersPopupView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;
using platform::TouchPhase;
using testing::ElementsAre;
using testing::StartsWith;

class GeneralPopupsTest : public ScreenTest {
protected:
    /// The game then stands still, saved, until the player acts.
    void playUntilSaved(std::string_view variantButton = CLASSIC) {
        startGame(variantButton);
        app().advanceUntil([] { return savedGame().has_value(); });
    }

    void openWaitingPopup(bool waitingPlayers) {
        // Set before the event, so that the popup opens in the right form: true gives the wait
        // that can be cancelled, false the redeal that cannot.
        app().bean<PopupData>().waitingPlayers = waitingPlayers;
        app().bus().dispatch(PopupEvent::OPEN, PopupType::WAITING_PLAYERS);
    }

    void abandon() {
        // During a game the Back key asks first; the popup it opens holds the quit button.
        app().pressKey(Key::BACK);
        app().tap("popup_btn_quitGame");
    }

    // Passes when the history matches, the given view exists and no popup is left, even after ten
    // more seconds.
    template <class View>
    void expectOnly(const Names& history) {
        // What the game still had to tell must not bring it back.
        app().advance(10s);
        EXPECT_EQ(app().history(), history);
        EXPECT_NE(app().find<View>(), nullptr);
        EXPECT_EQ(app().find<PopupView>(), nullptr);
    }
};

TEST_F(GeneralPopupsTest, AnAbandonedGameIsContinuedInItsOwnVariant) {
    playUntilSaved(COINCHE);
    const auto saved = savedGame();
    app().pressKey(Key::BACK);
    app().tap("popup_btn_keepOnGame");
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));

    abandon();
    expectOnly<HomeView>({"home"});
    // Quitting leaves the save exactly as it was, ready for the restart below.
    EXPECT_EQ(savedGame(), saved);

    app().restart();
    app().tap(PLAY);
    app().tap("popup_btn_continue");
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));
    // No variant was tapped after the restart, so this value can only come from the save.
    EXPECT_EQ(app().bean<UserActionsData>().beloteVariantJoined, protocol::COINCHE);
}

TEST_F(GeneralPopupsTest, QuittingEndsAtHomeWhateverLiesUnderThePopup) {
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu);
        launch();
        startGame();
        if (fromMenu) {
            app().pressKey(Key::MENU);
        }
        app().bus().dispatch(PopupEvent::OPEN, PopupType::ABANDON_GAME_POPUP);
        openWaitingPopup(false);
        // Home, lobby, game and the two popups make five entries; the menu makes a sixth.
        ASSERT_EQ(app().history().size(), fromMenu ? 6 : 5);

        app().tap("popup_btn_quitGame");
        expectOnly<HomeView>({"home"});
        app().tap(PLAY);
        EXPECT_EQ(app().history(), (Names{"home", "lobby"}));
    }
}

TEST_F(GeneralPopupsTest, SomeAbandonedGamesAreFollowedByAnInterstitial) {
    constexpr int GAMES = 12;
    int requests = 0;
    // Declared after the counter it is given, and so destroyed before it.
    const auto counting = countInterstitials(requests);
    for (int game = 0; game < GAMES; ++game) {
        startGame();
        abandon();
    }
    // Neither the number nor the order of requests is fixed: 1 to 11 out of 12 games pass.
    EXPECT_GT(requests, 0);
    EXPECT_LT(requests, GAMES);
}

TEST_F(GeneralPopupsTest, ARefusedSaveIsReportedAndKeptUntilANewGameIsChosen) {
    playUntilSaved();
    abandon();
    const std::string truncated = savedGame()->substr(0, savedGame()->size() / 2);

    // One text breaks off halfway, the other two are well-formed JSON without a game in it: an
    // empty object and a list.
    for (const std::string& text : {truncated, std::string("{}"), std::string("[1, 2]")}) {
        SCOPED_TRACE(text);
        storeGame(text);
        // A copy, not a reference, so that a half-finished load would show up as a difference.
        const gameState::Match before = app().bean<gameState::Match>();
        app().tap(PLAY);
        app().tap("popup_btn_continue");

        EXPECT_TRUE(app().shows("Reprise impossible"));
        // Reads the errors and empties the list in one go, which lets the next text be checked for
        // exactly one error of its own.
        EXPECT_THAT(std::exchange(app().logged.errors, {}),
                    ElementsAre(StartsWith("The saved game cannot be resumed: ")));
        EXPECT_TRUE(app().bean<gameState::Match>() == before);
        app().pressKey(Key::BACK);
        app().pressKey(Key::BACK);
        EXPECT_EQ(app().history(), Names{"home"});
        EXPECT_EQ(savedGame(), text);
    }

    app().tap(PLAY);
    app().tap("popup_btn_newGame");
    expectOnly<LobbyView>({"home", "lobby"});
    // The restart shows that the save is gone from storage and not just from memory.
    app().restart();
    EXPECT_EQ(savedGame(), std::nullopt);
}

// A double click on the button that brings the message leaves it for the player to read.
TEST_F(GeneralPopupsTest, TheMessageOfARefusedSaveClosesWithATap) {
    playUntilSaved();
    abandon();
    storeGame("{}");
    app().tap(PLAY);
    // The point is worked out once, before the first tap, because the second lands on whatever has
    // replaced the button 100 ms later.
    app().doubleTapAt(app().screenBounds(app().get("popup_btn_continue")).centre(), 100ms);
    app().logged.errors.clear();
    ASSERT_TRUE(app().shows("Reprise impossible"));
    EXPECT_TRUE(app().shows("Sauvegarde illisible. Appuyez\u00a0pour\u00a0fermer."));
    // The history without its last entry, the message, is what a tap on the message should leave.
    Names underneath = app().history();
    underneath.pop_back();

    app().tap("Reprise impossible");
    EXPECT_FALSE(app().shows("Reprise impossible"));
    EXPECT_EQ(app().history(), underneath);
}

TEST_F(GeneralPopupsTest, TheWaitForPlayersIsLeftByTheBackKeyOrByTheEndOfATouch) {
    startGame();
    openWaitingPopup(true);
    app().pressKey(Key::BACK);
    expectOnly<LobbyView>({"home", "lobby"});
    EXPECT_FALSE(app().bean<UserActionsData>().back);

    app().tap(CLASSIC);
    openWaitingPopup(true);
    const Point cancel = app().screenBounds(app().get("ANNULER")).centre();
    app().touch(TouchPhase::BEGAN, cancel);
    // The press alone must not close the popup; the release does.
    EXPECT_TRUE(app().shows("ANNULER"));
    app().touch(TouchPhase::ENDED, cancel);
    expectOnly<LobbyView>({"home", "lobby"});
}

TEST_F(GeneralPopupsTest, TheRedealCannotBeLeftAndItsLoaderRunsOnlyWhileItShows) {
    // On the home screen nothing else waits on the clock.
    openWaitingPopup(false);
    app().pressKey(Key::BACK);
    EXPECT_FALSE(app().shows("ANNULER"));
    EXPECT_TRUE(app().reachablePoint(app().get("btnMoreGames_fr")));

    // The frames change every 200 ms once the first has stood for two looks: 1 at 0 and 200 ms,
    // then 2, 3, 4, and 1 again at 1000 ms.
    for (const char frame : std::string_view("112341")) {
        EXPECT_TRUE(app().shows(std::string("loading_dark_frame0") + frame)) << frame;
        app().advance(200ms);
    }

    app().bus().dispatch(ScreenNavigationEvent::REMOVE_POPUP_HISTORY);
    // No call is due any more, so the loader's timer stopped with its popup.
    EXPECT_EQ(platform::Display::current().untilNextCall(), std::nullopt);
}

} // namespace
} // namespace belote
