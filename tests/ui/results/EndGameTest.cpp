/*
 * Checks the screen that closes a whole game: result, sounds, score list, layout on several screen
 * sizes and the ways out. The tests start a game, then write made-up scores into the shared
 * end-of-game data and send the navigation event, so no cards need to be played. Leaving the
 * screen leads to a new game or to the lobby, from where another game can be started and ended in
 * the same test.
 */
#include "model/TableModels.h"
#include "services/ads/VantroAdsController.h"
#include "support/ScreenTest.h"
#include "ui/lobby/LobbyView.h"
#include "ui/results/EndGameView.h"

#include <cmath>

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;
using testing::Contains;

class EndGameTest : public ScreenTest {
protected:
    /// Ends the game under way, every deal of which had that score.
    void endGame(int ours, int theirs, int deals = 2) {
        auto& data = app().bean<EndGameData>();
        // The totals follow from the deals: 40 to 30 over 20 deals gives 800 to 600. The empty
        // list drops the rows of an earlier game before new ones are added.
        data = {ours * deals, theirs * deals, {}};
        for (int round = 1; round <= deals; ++round) {
            data.matchScores.push_back({ours, theirs, round});
        }
        // Cleared before the event, so that the sounds checked later belong to this screen.
        app().sounds.clear();
        app().bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_END_GAME_SCREENS);
    }

    /// The half of the screen in which a picture stands; empty when it is not shown.
    std::string_view sideOf(std::string_view picture) {
        const DisplayObject* object = app().find(picture);
        if (object == nullptr) {
            return "";
        }
        // Compares centres in stage coordinates; a picture exactly in the middle counts as
        // "right".
        return object->boundsIn(nullptr).centre().x < BaseView::stageCentre().x ? "left" : "right";
    }
};

TEST_F(EndGameTest, NamesSoundsAndMarksTheResult) {
    // An empty highlight or laurels field means that the picture must not be shown.
    struct Case {
        int seat;
        int ours;
        int theirs;
        std::string_view title;
        std::string_view sound;
        std::string_view blueHighlight;
        std::string_view redHighlight;
        std::string_view laurels;
    };
    startGame();
    // Our team stays on the left in either colour: from seat 0 a win lights the blue highlight
    // there, from seat 3 the red one. A draw lights neither, shows no laurels and shares the sound
    // of a defeat.
    for (const Case& game : {
             Case{0, 252, 10, "VOUS AVEZ GAGNÉ!", "SoundVictory", "left", "", "left"},
             Case{0, 10, 252, "VOUS AVEZ PERDU!", "SoundDefeat", "", "right", "right"},
             Case{0, 252, 252, "ÉGALITÉ!", "SoundDefeat", "", "", ""},
             Case{3, 252, 10, "VOUS AVEZ GAGNÉ!", "SoundVictory", "", "left", "left"},
         }) {
        SCOPED_TRACE(game.title);
        app().bean<PlayerPos>().myPosition = game.seat;
        endGame(game.ours, game.theirs);

        EXPECT_TRUE(app().shows(game.title));
        EXPECT_THAT(app().sounds, Contains(game.sound));
        EXPECT_EQ(sideOf("endgame_winner_blue"), game.blueHighlight);
        EXPECT_EQ(sideOf("endgame_winner_red"), game.redHighlight);
        EXPECT_EQ(sideOf("endgame_victoryLaurels"), game.laurels);
        // This robot's avatar changes sides with our seat.
        EXPECT_EQ(sideOf("common_avatar_robot2"), game.seat == 0 ? "left" : "right");
        // Starts another game, which the next case can end.
        app().tap("endgame_btn_playAgain");
    }
}

TEST_F(EndGameTest, EveryWayOutDropsTheSavedGame) {
    // Stores a save, ends the game and leaves by the given way. The save must be gone at once,
    // while the history is read half a second later, when the change of screen is over.
    const auto leaveBy = [this](const std::function<void()>& leave) {
        storeGame("saved");
        endGame(600, 0);
        leave();
        EXPECT_EQ(savedGame(), std::nullopt);
        app().advance(500ms);
        return app().history();
    };
    startGame(COINCHE);
    EXPECT_EQ(leaveBy([this] { app().tap("endgame_btn_playAgain"); }),
              (Names{"home", "lobby", "game"}));
    // The new game keeps the target of the Coinche game just ended.
    EXPECT_EQ(app().bean<TableInfoData>().targetScore, 1000);

    EXPECT_EQ(leaveBy([this] { app().tap("endgame_btn_menu"); }), (Names{"home", "lobby"}));
    // The way out before this one led to the lobby, so a game has to be started before it can be
    // ended.
    app().tap(CLASSIC);
    EXPECT_EQ(leaveBy([this] { app().pressKey(Key::BACK); }), (Names{"home", "lobby"}));
    EXPECT_NE(app().find<LobbyView>(), nullptr);
}

TEST_F(EndGameTest, AMenuLeftOpenUnderTheScreenDoesNotOutliveIt) {
    startGame();
    app().pressKey(Key::MENU);
    endGame(600, 0);

    app().tap("endgame_btn_menu");
    EXPECT_EQ(app().history(), (Names{"home", "lobby"}));
    app().tap(CLASSIC);
    // Starting a game from the lobby still puts it on top, with no old menu above it.
    EXPECT_EQ(app().history().back(), "game");
}

TEST_F(EndGameTest, ALongGameIsCutToWholeRowsAboveTheBannerAndScrolls) {
    startGame();
    // Twenty deals are more than the list can show, which forces it to scroll.
    endGame(40, 30, 20);

    const Rect panel = app().get("popup_bkg").bounds();
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.bottom(),
              BaseView::currentStageHeight() - VantroAdsController::getInstance().bannerHeight());
    const ScoreList& list = *app().find<ScoreList>();
    // The remainder is taken from the nearest multiple, so rounding errors stay small on both
    // sides: for rows of 40, a height of 119.9999999 gives about -0.0000001, where fmod would give
    // almost 40.
    EXPECT_NEAR(std::remainder(list.height(), list.rowHeight()), 0, 1e-6);

    // Over the winners' highlight, which must let the wheel through.
    const Rect listOnScreen = app().screenBounds(list);
    // Taken before the wheel turns, when the last row still lies outside the list.
    const Rect before = app().screenBounds(app().get("manche 20"));
    // One pixel inside the left edge of the list, at half its height.
    app().wheel({listOnScreen.x + 1, listOnScreen.centre().y}, 100);
    EXPECT_FALSE(listOnScreen.intersects(before));
    EXPECT_TRUE(listOnScreen.contains(app().screenBounds(app().get("manche 20"))));
}

TEST_F(EndGameTest, TheScrollBarStandsBesideTheRowsInsideThePanel) {
    for (const char* screen : {"480x800", "720x1280", "1080x1920", "1536x2048"}) {
        SCOPED_TRACE(screen);
        launch({.device = deviceWithScreen(screen)});
        startGame();
        endGame(10, 40, 20);
        const ScoreList& list = *app().find<ScoreList>();
        const std::optional<Rect> bar = list.barBounds();
        ASSERT_TRUE(bar.has_value());
        // The bar is given in the list's own coordinates; panel and rows are compared on the
        // stage, so it is converted first.
        const Rect barOnStage = list.transformTo(nullptr).apply(*bar);
        EXPECT_TRUE(app().get("popup_bkg").boundsIn(nullptr).contains(barOnStage));
        for (const auto& row : list.content().children()) {
            EXPECT_FALSE(row->boundsIn(nullptr).intersects(barOnStage));
        }
    }
}

TEST_F(EndGameTest, ThePanelStandsWholeOnTheScreenWithAllItHoldsInsideItsBorder) {
    for (const char* screen : {"360x640", "800x1280", "1536x2048", "2048x2732", "600x1000"}) {
        SCOPED_TRACE(screen);
        const platform::Capabilities device = deviceWithScreen(screen);
        launch({.device = device});
        startGame();
        // Three deals, so that the row "manche 3" looked up below exists.
        endGame(60, 50, 3);

        const Rect panel = app().screenBounds(app().get("popup_bkg"));
        EXPECT_GT(panel.x, 0);
        EXPECT_LT(panel.right(), device.screenWidth);
        EXPECT_GT(panel.y, 0);
        EXPECT_LT(panel.bottom(), device.screenHeight);
        // One pixel smaller on each side, so a part that touches the panel's edge fails.
        const Rect inside = panel.inflated(-1);
        for (const char* part :
             {"VOUS AVEZ GAGNÉ!", "endgame_versus", "endgame_victoryLaurels", "endgame_btn_menu",
              "endgame_btn_playAgain", "TOTAL", "manche 3"}) {
            SCOPED_TRACE(part);
            EXPECT_TRUE(inside.contains(app().screenBounds(app().get(part))));
        }
    }
}

TEST_F(EndGameTest, ReportsItselfAndSometimesAsksForAnInterstitial) {
    constexpr int GAMES = 12;
    launch({.standIns = true, .settings = {{"BELOTE_ANALYTICS_CODE", "id"}}});
    int requests = 0;
    const auto counting = countInterstitials(requests);
    startGame();
    for (int game = 0; game < GAMES; ++game) {
        endGame(600, 0);
        app().advance(1s);
        // An advertisement on show has to be closed before the button beneath it is tapped.
        if (app().shows("ad-close")) {
            app().tap("ad-close");
            app().advance(1s);
        }
        app().tap("endgame_btn_playAgain");
    }
    // Between 1 and 11 requests for 12 games pass, as the test does not fix which games ask.
    EXPECT_GT(requests, 0);
    EXPECT_LT(requests, GAMES);
    EXPECT_TRUE(app().logged.contains(R"(screen "FIM DE JOGO")"));
}

} // namespace
} // namespace belote
