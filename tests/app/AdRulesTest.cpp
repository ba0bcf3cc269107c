// When advertisements show, through the real screens and the stand-in of the ad network.
#include "harness/Situations.h"
#include "harness/TablePlayer.h"
#include "harness/TutorialPlayer.h"
#include "model/GameEvents.h"
#include "model/UserPreferences.h"
#include "support/ScreenTest.h"
#include "ui/results/EndGameView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Display;
using platform::Key;
using Decision = TablePlayer::Decision;

constexpr std::string_view BANNER = "ad-banner";
constexpr std::string_view INTERSTITIAL = "ad-interstitial";
constexpr int TOSSES = 30;

// Each test drives the launched app on a clock that moves only as the test advances it, so a delay
// can be checked to the millisecond. Tests set or play up the stored card count, reach a turn or
// the end of a game, then use the shared helpers to look for an interstitial and close it. An
// ASSERT inside a helper ends only that helper; the test goes on.
class AdRulesTest : public ScreenTest {
protected:
    AdRulesTest() { launch({.standIns = true}); }

    TablePlayer player() { return TablePlayer(app()); }

    /// Whether an interstitial covers the screen; closes it.
    bool closeInterstitial() {
        // The display is expected to be stopped while the advertisement covers it and running
        // again afterwards, so a call with none on show still checks that the app runs.
        const bool shown = app().shows(INTERSTITIAL);
        if (shown) {
            EXPECT_FALSE(Display::current().isStarted());
            app().tap("ad-close");
        }
        EXPECT_TRUE(Display::current().isStarted());
        return shown;
    }

    /// Slowly enough for an interstitial that is due to come before each decision; none may.
    void playCards(int count) {
        TablePlayer table(app());
        while (count > 0) {
            // Only card decisions count; bids on the way are decided too, but leave the count as
            // it is.
            count -= table.waitForDecision() == Decision::CARD ? 1 : 0;
            // One second is twice the half second an interstitial waits, so one that was due would
            // be on show by now. Nothing is checked after the last card, which leaves the
            // following turn untouched for the caller to time.
            app().advance(1s);
            ASSERT_FALSE(app().shows(INTERSTITIAL)) << count << " cards early";
            table.decide();
        }
    }

    void expectInterstitialHalfASecondIntoTheTurn() {
        // The half second runs from the moment the decision becomes pending: nothing at 499 ms,
        // the advertisement at 500 ms. A caller must not let time pass in that turn beforehand.
        app().advanceUntil([this] { return player().pendingDecision().has_value(); });
        app().advance(499ms);
        EXPECT_FALSE(app().shows(INTERSTITIAL));
        app().advance(1ms);
        EXPECT_TRUE(closeInterstitial());
    }

    void expectBannerBelowEveryControl(std::string_view screen) {
        const Rect banner = app().screenBounds(app().get(BANNER));
        EXPECT_NEAR(banner.bottom(), app().options.device.screenHeight, 0.5) << screen;
        EXPECT_NEAR(banner.centre().x, app().options.device.screenWidth / 2.0, 0.5) << screen;
        // The strip is a whole number of stage units, cut short.
        const double limit = banner.y + Display::current().stage().contentScale;
        // A control may reach at most one stage unit, converted to screen pixels, below the
        // banner's top edge: at a content scale of 1.5 that is 1.5 pixels.
        for (const DisplayObject* control : app().visibleObjects()) {
            if (control->isInteractive()) {
                EXPECT_LE(app().screenBounds(*control).bottom(), limit)
                    << screen << ": " << control->name;
            }
        }
    }

    void playLastCardOfGame() {
        situations::resume(app(), _lastTurn);
        ASSERT_EQ(player().waitForDecision(), Decision::CARD);
        player().decide();
        situations::await<EndGameView>(app());
        app().advance({});
    }

private:
    // Initialised before the constructor's body launches the app, and constant, so one test can
    // resume the same last turn many times.
    const gameState::Match _lastTurn = situations::lastTurn(gameState::BeloteVariant::CLASSIC);
};

TEST_F(AdRulesTest, EveryScreenKeepsTheBannersStripFree) {
    // The sizes cover three shapes, 3:5, 9:16 (twice) and 3:4, and each gets a fresh launch.
    for (const char* size : {"480x800", "720x1280", "1080x1920", "1536x2048"}) {
        SCOPED_TRACE(size);
        launch({.device = deviceWithScreen(size), .standIns = true});
        expectBannerBelowEveryControl("home");
        app().tap(PLAY);
        expectBannerBelowEveryControl("lobby");
        app().tap(CLASSIC);
        ASSERT_TRUE(player().playUntil(Decision::CARD));
        expectBannerBelowEveryControl("table");

        app().restart();
        playLastCardOfGame();
        // The end of a game brings an interstitial only by chance, so the result is ignored; it
        // just has to be gone before the banner is measured.
        closeInterstitial();
        expectBannerBelowEveryControl("end of the game");
    }
}

TEST_F(AdRulesTest, TheTutorialShowsNoAdvertisementAndLeavesADueOneForTheGame) {
    launch({.standIns = true, .tutorialSeen = false});
    // Makes an interstitial due at once, without twenty cards being played first.
    UserPreferences::updateSingleBanner(true);
    startGame();
    TutorialPlayer tutorial(app());
    for (int step = 1; step <= TutorialPlayer::STEPS; ++step) {
        tutorial.waitForStep();
        app().advance(1s);
        ASSERT_FALSE(app().shows(BANNER) || app().shows(INTERSTITIAL)) << step;
        tutorial.endSteps();
    }
    EXPECT_TRUE(app().shows(BANNER));
    // Cards played in the tutorial must not count towards the next interstitial.
    EXPECT_EQ(UserPreferences::numSingleInteractions(), 0);
    expectInterstitialHalfASecondIntoTheTurn();
}

// Leaving the game may toss for an interstitial of its own, at once.
TEST_F(AdRulesTest, TheInterstitialDueAtATurnGoesWithTheTable) {
    for (int game = 0; game < 4; ++game) {
        UserPreferences::updateSingleBanner(true);
        player().startGame(protocol::CLASSIC);
        app().advanceUntil([this] { return player().pendingDecision().has_value(); });
        // Halfway through the half second, so the interstitial is still pending when the player
        // leaves.
        app().advance(250ms);
        int requests = 0;
        const auto counting = countInterstitials(requests);
        app().pressKey(Key::BACK);
        app().tap("popup_btn_quitGame");
        // Requests made by the leaving itself are set apart here. The second that follows outlasts
        // the 250 ms left of the wait, so an unchanged count shows that the pending one was
        // dropped.
        const int onLeaving = requests;
        closeInterstitial();
        app().advance(1s);
        EXPECT_EQ(requests, onLeaving) << game;
        EXPECT_FALSE(app().shows(INTERSTITIAL)) << game;
        EXPECT_EQ(app().history(), Names{"home"});
    }
}

TEST_F(AdRulesTest, AnInterstitialComesAfterEveryTwentyCardsAlsoAcrossARestart) {
    startGame();
    playCards(20);
    expectInterstitialHalfASecondIntoTheTurn();

    // The count starts again after an interstitial and is kept across the restart and into a new
    // game: 7 + 13 = 20.
    playCards(7);
    player().waitForDecision();
    app().restart();
    player().startGame(protocol::CLASSIC);
    playCards(13);
    expectInterstitialHalfASecondIntoTheTurn();
}

TEST_F(AdRulesTest, AnInterstitialThatIsDueSurvivesARestartAndShowsOnce) {
    // One short of twenty, so the single card played next makes the interstitial due.
    UserPreferences::updateNumInteractions(19);
    startGame();
    playCards(1);
    app().restart();
    EXPECT_FALSE(app().shows(INTERSTITIAL));
    player().continueGame();
    expectInterstitialHalfASecondIntoTheTurn();

    app().restart();
    player().continueGame();
    // Having been shown, it must not come back after another restart; each of the two turns is
    // watched for a full second.
    playCards(2);
}

// A player who is quicker than the advertisement leaves the others' turns waiting under it.
TEST_F(AdRulesTest, NothingIsPlayedUnderTheInterstitialWhateverTheWindowAndTheKeysDo) {
    int cards = 0;
    const auto counter = app().bus().on(PlayerDeckEvent::PLAYED_CARD, [&cards] { ++cards; });
    UserPreferences::updateSingleBanner(true);
    situations::resume(
        app(), situations::firstTurn(gameState::BeloteVariant::CLASSIC, [](const Playout& game) {
            // The player is to lead the trick, so the first card counted is their own and the
            // other three have yet to play.
            return game.match.currentRound == gameState::RoundType::ROUND_1 &&
                   game.match.newDeck.empty();
        }));
    // The card falls 100 ms before the interstitial is due, which then appears during the others'
    // turns.
    app().advance(400ms);
    player().playCard(*player().playableCards().at(0));
    app().advance(1min);
    ASSERT_TRUE(app().shows(INTERSTITIAL));
    EXPECT_EQ(cards, 1);

    app().loseFocus();
    app().regainFocus();
    app().pressKey(Key::MENU);
    app().advance(1min);
    EXPECT_EQ(cards, 1);

    // The key closes the advertisement and not the table, so the history still ends with the game.
    app().pressKey(Key::BACK);
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));
    EXPECT_EQ(player().waitForDecision(), Decision::CARD);
    // The player's card and three answers make four. It can be more, since another player who
    // takes the trick leads the next one before the player's turn.
    EXPECT_GE(cards, 4);
}

TEST_F(AdRulesTest, AboutHalfOfTheGamesEndWithAnInterstitial) {
    int shown = 0;
    for (int game = 0; game < TOSSES; ++game) {
        // Keeps the cards played over thirty games from adding up to an interstitial of their own,
        // which would blur the share.
        UserPreferences::updateNumInteractions(0);
        playLastCardOfGame();
        shown += closeInterstitial() ? 1 : 0;
        app().pressKey(Key::BACK);
        app().pressKey(Key::BACK);
        ASSERT_EQ(app().history(), Names{"home"});
        ASSERT_FALSE(app().shows(INTERSTITIAL));
    }
    // With 30 games this accepts 6 to 24 interstitials; a fair coin would fall outside that about
    // once in 3000 runs.
    EXPECT_NEAR(shown, TOSSES * 0.5, TOSSES * 0.3);
}

TEST_F(AdRulesTest, AboutHalfOfTheAbandonedGamesAreFollowedByOneInterstitial) {
    startGame();
    player().waitForDecision();
    int shown = 0;
    for (int game = 0; game < TOSSES; ++game) {
        app().pressKey(Key::BACK);
        app().tap("popup_btn_quitGame");
        shown += closeInterstitial() ? 1 : 0;
        ASSERT_EQ(app().history(), Names{"home"});
        player().continueGame();
        // The toss belongs to the leaving, so going back to the game must not bring a second one.
        // The test plays no card in the loop.
        ASSERT_FALSE(app().shows(INTERSTITIAL));
    }
    EXPECT_NEAR(shown, TOSSES * 0.5, TOSSES * 0.3);
}

TEST_F(AdRulesTest, TheFirstTapOnPlayMakesTheRunsOnlyInterstitial) {
    const auto made = [this] {
        // Counts the log lines that match exactly, one for each interstitial created.
        return std::ranges::count(app().logged.lines, "[Ads] createInterstitial");
    };
    app().bus().dispatch(ScreenNavigationEvent::SUSPEND_APP_BANNER_FULLSCREEN);
    app().advance(1s);
    EXPECT_FALSE(closeInterstitial());
    EXPECT_EQ(made(), 0);
    // The first tap creates the interstitial and the second must find it there, so the count stays
    // at one both times.
    for (int tap = 0; tap < 2; ++tap) {
        app().tap(PLAY);
        EXPECT_EQ(made(), 1);
        app().pressKey(Key::BACK);
    }
}

} // namespace
} // namespace belote
