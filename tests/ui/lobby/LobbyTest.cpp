/*
 * Checks where the lobby leads: into a game of the chosen variant, to the tutorial on a first
 * visit, to the settings, or back home. These tests compare the navigation history, while the last
 * one builds the panel on its own to measure its layout.
 */
#include "model/ScoreModels.h"
#include "model/ScreenModels.h"
#include "protocol/Messages.h"
#include "support/ScreenTest.h"
#include "ui/lobby/LobbyView.h"

namespace belote {
namespace {

using platform::Key;

using LobbyTest = ScreenTest;

TEST_F(LobbyTest, EachButtonJoinsAndReportsItsVariant) {
    struct Case {
        std::string_view button;
        int target;
        std::string_view hit;
    };
    for (const auto& [button, target, hit] : {
             Case{CLASSIC, 500, R"("SINGLE" "CLASSICO -")"},
             Case{"singleplayer_btn_beloteClassicAA", 700, R"("SINGLE" "CLASSICO_COM_ANUNCIO -")"},
             Case{COINCHE, 1000, R"("SINGLE" "COINCHE -")"},
         }) {
        SCOPED_TRACE(button);
        // Each variant starts from a new launch, so the history begins again at the home screen.
        launch({.standIns = true, .settings = {{"BELOTE_ANALYTICS_CODE", "id"}}});
        startGame(button);
        EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));
        EXPECT_EQ(app().bean<TableInfoData>().targetScore, target);
        EXPECT_TRUE(app().logged.contains(hit));
    }
}

TEST_F(LobbyTest, TheVeryFirstChoiceLeadsToTheTutorial) {
    launch({.tutorialSeen = false});
    startGame(COINCHE);

    EXPECT_EQ(app().history(), (Names{"home", "lobby", "tutorial"}));
    const auto& intents = app().bean<UserActionsData>();
    EXPECT_TRUE(intents.isTutorial);
    EXPECT_FALSE(intents.optionsTutorial);
    // The chosen variant is kept although the tutorial opens in place of its game.
    EXPECT_EQ(intents.beloteVariantJoined, protocol::COINCHE);
}

TEST_F(LobbyTest, LeadsToTheSettingsByItsButtonOnlyAndBackHome) {
    app().tap(PLAY);
    // The menu key does nothing here, unlike on the home screen.
    app().pressKey(Key::MENU);
    EXPECT_EQ(app().history(), (Names{"home", "lobby"}));
    app().tap("singleplayer_btnConfig");
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "menu"}));

    app().pressKey(Key::BACK);
    app().tap("singleplayer_btnBack");
    EXPECT_EQ(app().history(), Names{"home"});
}

TEST_F(LobbyTest, OnAShortScreenTheLogoGivesWayToTheButtons) {
    // Called for its effect alone: the app is started before a panel is built by hand.
    app();
    constexpr double HEIGHT = 200;
    const auto panel = std::make_shared<SinglePlayerLobby>();
    panel->create(HEIGHT);

    // Even with 200 for the whole height, the buttons keep a gap of 5 points, also below the last
    // one, so it is the logo that must yield.
    const double gap = BaseView::points(5);
    EXPECT_NEAR(panel->beloteAA().y - panel->belote().bounds().bottom(), gap, 1e-6);
    EXPECT_NEAR(panel->coinche().bounds().bottom(), HEIGHT - gap, 1e-6);
}

} // namespace
} // namespace belote
