// What the real screens report, all of it and in order.
#include "harness/Situations.h"
#include "harness/TablePlayer.h"
#include "harness/TutorialPlayer.h"
#include "support/AppTest.h"
#include "ui/results/EndGameView.h"

namespace belote {
namespace {

using platform::Key;

// Compares the complete list of analytics hits after each step of a game, so that an extra,
// missing or misplaced hit fails as surely as a wrong name. Reading the hits also empties the log,
// so each comparison covers only what came since the one before. The tests follow the three
// variants through choice, restart, end and replay, and then the tutorial.
class AnalyticsNamesTest : public AppTest {
protected:
    void install(bool tutorialSeen) {
        launch({.standIns = true,
                .tutorialSeen = tutorialSeen,
                .settings = {{"BELOTE_ANALYTICS_CODE", "id"}}});
        // Must come before the first newHits(), which empties the log and leaves this line out of
        // its result.
        EXPECT_TRUE(
            app().logged.contains("[Analytics] application BELOTE " +
                                  platform::Runtime::current().options.descriptor.versionNumber));
        EXPECT_EQ(newHits(), Names{R"(screen "init")"});
    }

    Names newHits() {
        constexpr std::string_view TAG = "[Analytics] ";
        Names hits;
        // The exchange takes the lines and leaves an empty log in one step, so no hit is returned
        // twice.
        for (const std::string& line : std::exchange(app().logged.lines, {})) {
            if (line.starts_with(TAG) && !line.starts_with("[Analytics] application")) {
                hits.push_back(line.substr(TAG.size()));
            }
        }
        return hits;
    }
};

TEST_F(AnalyticsNamesTest, EachVariantIsReportedWhenChosenContinuedEndedAndPlayedAgain) {
    struct Case {
        protocol::BeloteVariant chosen;
        gameState::BeloteVariant played;
        std::string choice;
        std::string table;
    };
    for (const Case& variant : {
             Case{protocol::CLASSIC, gameState::BeloteVariant::CLASSIC,
                  R"(event "SINGLE" "CLASSICO -")", R"(screen "SINGLE - CLASSICO")"},
             Case{protocol::CLASSIC_WITH_ANNOUNCE, gameState::BeloteVariant::CLASSIC_ANNOUNCE,
                  R"(event "SINGLE" "CLASSICO_COM_ANUNCIO -")",
                  R"(screen "SINGLE - CLASSICO_COM_ANUNCIO")"},
             Case{protocol::COINCHE, gameState::BeloteVariant::COINCHE,
                  R"(event "SINGLE" "COINCHE -")", R"(screen "SINGLE - COINCHE")"},
         }) {
        // Each variant starts from a fresh launch, so nothing of the game before it counts.
        install(true);
        TablePlayer player(app());
        player.startGame(variant.chosen);
        EXPECT_EQ(newHits(), (Names{variant.choice, variant.table}));

        // After a restart only the saved game knows its variant.
        app().restart();
        situations::resume(app(), situations::lastTurn(variant.played));
        EXPECT_EQ(newHits(), (Names{R"(screen "init")", variant.table}));

        player.decide();
        situations::await<EndGameView>(app());
        EXPECT_EQ(newHits(), Names{R"(screen "FIM DE JOGO")"});

        // An advertisement may or may not come up here; if one does, it is closed before the game
        // is played again.
        app().advance({});
        if (app().shows("ad-close")) {
            app().tap("ad-close");
        }
        player.playAgain();
        EXPECT_EQ(newHits(), (Names{variant.choice, variant.table}));
    }
}

TEST_F(AnalyticsNamesTest, TheTutorialsTableIsNotReported) {
    install(false);
    TablePlayer(app()).startGame(protocol::COINCHE);
    // One step short of the end the choice has been reported but not the table, which the last
    // step brings.
    TutorialPlayer(app()).endSteps(TutorialPlayer::STEPS - 1);
    EXPECT_EQ(newHits(), Names{R"(event "SINGLE" "COINCHE -")"});
    TutorialPlayer(app()).endSteps();
    EXPECT_EQ(newHits(), Names{R"(screen "SINGLE - COINCHE")"});

    app().restart();
    app().pressKey(Key::MENU);
    app().tap("Tutoriel");
    // Opened from the menu, the tutorial runs to its end without any table being reported.
    TutorialPlayer(app()).endSteps(TutorialPlayer::STEPS);
    EXPECT_EQ(newHits(), Names{R"(screen "init")"});
}

} // namespace
} // namespace belote
