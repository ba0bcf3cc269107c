/*
 * Runs the tutorial from each of its entrances and checks where it leads afterwards, what can be
 * touched meanwhile and where its texts, arrows and tap areas stand. The fixture enters and leaves
 * it by key presses and taps, and TutorialPlayer waits for steps and ends them. Requests to the
 * GameHelper are recorded from the moment of entry, so that a test can show that the tutorial
 * itself sent none. Several tests first record an undisturbed run and then compare a disturbed one
 * with it, step by step.
 */
#include "harness/TablePlayer.h"
#include "harness/TutorialPlayer.h"
#include "model/PersistentDataHelper.h"
#include "model/ScoreModels.h"
#include "model/TableModels.h"
#include "model/UserPreferences.h"
#include "server/GameHelper.h"
#include "support/AppTest.h"
#include "ui/cards/CardDeckView.h"

#include <algorithm>
#include <cmath>

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;

constexpr int STEPS = TutorialPlayer::STEPS;
// Steps count from 1, while endSteps takes how many to end: endSteps(TURNED_CARD_STEP - 1) ends
// three and leaves the fourth to come.
constexpr int TURNED_CARD_STEP = 4;
constexpr int SUIT_STEP = 6;
constexpr int CARD_STEP = 8;
/// In pixels: how near its target an arrow stands.
constexpr double ARROW_REACH = 4;

/// The part of the screen that a step's focus leaves undimmed; none when it has no focus.
class FocusHole {
public:
    // Takes a snapshot of the screen rectangles, so a new object is needed for each step. A
    // missing focus and one that is not a Sprite both give null here and count as no focus.
    explicit FocusHole(const AppHarness& app) {
        const auto* focus = dynamic_cast<const Sprite*>(app.find("tutorialFocus"));
        if (focus == nullptr) {
            return;
        }
        _shown = true;
        // The quads dim; the picture of a round hole is counted as hole, corners and all.
        for (const auto& part : focus->children()) {
            if (dynamic_cast<const Quad*>(part.get()) != nullptr) {
                _dimmed.push_back(app.screenBounds(*part));
            }
        }
    }

    // Lets a test write "!hole || hole.reaches(...)", so that a step without a focus passes.
    [[nodiscard]] bool operator!() const { return !_shown; }

    /// Whether some pixel of the rectangle lies in the hole.
    [[nodiscard]] bool reaches(const Rect& rect) const {
        if (!_shown) {
            return false;
        }
        // Every other pixel: no hole is thinner.
        for (double y = std::floor(rect.y) + 0.5; y < rect.bottom(); y += 2) {
            // Samples lie at the centres of pixels, two apart: a left edge at 10.3 gives 10.5,
            // 12.5 and so on. An empty rectangle has no samples and reaches nothing.
            for (double x = std::floor(rect.x) + 0.5; x < rect.right(); x += 2) {
                // A point is in the hole when none of the dimming quads covers it; the first such
                // point settles the answer.
                if (std::ranges::none_of(_dimmed, [&](const Rect& dim) {
                        return dim.contains(Point{x, y});
                    })) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    bool _shown = false;
    std::vector<Rect> _dimmed;
};

class TutorialTest : public AppTest {
protected:
    // Listening starts before the tutorial opens, so a request sent on entry is recorded too.
    void enterFromSettings() {
        watchRequests();
        app().pressKey(Key::MENU);
        app().tap("Tutoriel");
    }

    // The launch must come first: it brings up an app in which the tutorial has not been seen, and
    // the requests have to be watched on that app. Starting a game there leads into the tutorial.
    void enterFromLobby(protocol::BeloteVariant variant) {
        launch({.tutorialSeen = false});
        watchRequests();
        TablePlayer(app()).startGame(variant);
    }

    void quit() {
        app().tap("tutorial_topbar_btnQuit");
        app().tap("announcement_popup_btnYes");
    }

    // Made anew for each call, so it works on the app of the moment even after another launch.
    TutorialPlayer player() { return TutorialPlayer(app()); }

    /// The texts of the step, once it shows.
    Names shownTexts() {
        player().waitForStep();
        Names texts;
        for (const auto* field : app().findAll<platform::TextField>()) {
            texts.push_back(field->text);
        }
        return texts;
    }

    /// Where the overlay's parts stand on the screen, once the step shows.
    std::vector<Rect> overlay() {
        player().waitForStep();
        // The control's rectangle always comes first, and callers rely on that through front().
        // The arrow follows only in steps that have one.
        std::vector<Rect> boxes{app().screenBounds(*player().control())};
        if (const auto* arrow = app().find("tutorial_arrow")) {
            boxes.push_back(app().screenBounds(*arrow));
        }
        return boxes;
    }

    Names requests;

private:
    void watchRequests() {
        // Forgets what an earlier entry recorded, since some tests enter more than once; the new
        // connection then takes the place of the old handle.
        requests.clear();
        _requestListener = app().bean<GameHelper>().requestReceived.connect(
            [this](std::string_view name, const auto&) { requests.emplace_back(name); });
    }

    platform::Handle _requestListener;
};

TEST_F(TutorialTest, FromTheLobbyItEndsInAGameOfTheChosenVariant) {
    for (const auto& [variant, target] : {std::pair{protocol::CLASSIC, 500},
                                          {protocol::CLASSIC_WITH_ANNOUNCE, 700},
                                          {protocol::COINCHE, 1000}}) {
        enterFromLobby(variant);
        player().endSteps();
        player().waitForStep();
        // After the first deal of five cards to each of four players, 32 - 20 = 12 remain in the
        // pile.
        EXPECT_EQ(app().find<CardDeckView>()->cardDeck().size(), 12);
        // With the one step ended above this makes STEPS - 1, so the last step and its play button
        // are on the screen.
        player().endSteps(STEPS - 2);
        EXPECT_EQ(app().bean<TableInfoData>().ourPoints, 18);
        // Up to this point nothing has been requested and no match saved; the real game begins
        // only with the tap below.
        EXPECT_EQ(requests, Names());
        EXPECT_FALSE(PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH));

        app().tap("tutorial_btnPlay");
        EXPECT_EQ(requests, Names{"game.joinAsPlayer"});
        ASSERT_TRUE(TablePlayer(app()).playUntil(TablePlayer::Decision::CARD));
        EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));
        EXPECT_EQ(app().bean<TableInfoData>().targetScore, target);
        EXPECT_EQ(app().bean<TableInfoData>().ourAccumulated, 0);
        EXPECT_EQ(app().find<CardDeckView>()->bottomPlayerCards().size(), 8);
        // A name from the tutorial's table, which must not remain at the real one.
        EXPECT_FALSE(app().shows("Joueur 2"));
    }
}

TEST_F(TutorialTest, FromTheSettingsItGoesBackAndLeavesASavedGameAlone) {
    TablePlayer table(app());
    table.startGame(protocol::COINCHE);
    const auto decision = table.waitForDecision();
    app().pressKey(Key::BACK);
    app().tap("popup_btn_quitGame");
    // Kept for comparison: the tutorial plays on a table of its own and must leave the stored
    // match exactly as it was.
    const auto saved = PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH);

    enterFromSettings();
    player().endSteps(STEPS);

    EXPECT_EQ(app().history(), Names{"home"});
    EXPECT_EQ(requests, Names());
    EXPECT_EQ(PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH), saved);
    table.continueGame();
    EXPECT_EQ(table.waitForDecision(), decision);
}

TEST_F(TutorialTest, FromTheLobbysSettingsItGoesBackToTheLobby) {
    app().tap("main_btnPlayNow");
    app().tap("singleplayer_btnConfig");
    app().tap("Tutoriel");
    player().endSteps(STEPS);
    EXPECT_EQ(app().history(), (Names{"home", "lobby"}));
    // Being in the lobby is not enough: the button must also be open to a touch, with nothing left
    // lying over it.
    EXPECT_TRUE(app().reachablePoint(app().get("singleplayer_btnConfig")));
}

TEST_F(TutorialTest, LeftAtItsFirstStepItCountsAsSeenAndTheGameStarts) {
    enterFromLobby(protocol::CLASSIC);
    quit();
    EXPECT_EQ(app().history().at(2), "game");

    // The restart shows that the preference was stored and not merely held in memory.
    app().restart();
    EXPECT_FALSE(UserPreferences::firstTimeTutorial());
}

TEST_F(TutorialTest, LeftWhileItsTrickIsCollectedTheGameStartsAtOnce) {
    enterFromLobby(protocol::CLASSIC);
    player().endSteps(CARD_STEP);
    app().advance(5s);
    quit();
    // No time is advanced after quit(), so the game has to be in the history already.
    EXPECT_THAT(app().history(), testing::Contains("game"));
}

// Right after a tap the wait for the next step, if it has one, is under way.
TEST_F(TutorialTest, ItCanBeLeftAfterAnyStep) {
    // Starts with no step ended and goes up to all but the last, since ending the last one closes
    // the tutorial by itself.
    for (int ended = 0; ended < STEPS; ++ended) {
        enterFromSettings();
        player().endSteps(ended);
        quit();
        // Gives any wait still pending from the tutorial time to run out; it must not navigate or
        // send a request after the exit.
        app().advance(10s);
        EXPECT_EQ(app().history(), Names{"home"}) << ended;
        EXPECT_FALSE(app().bean<UserActionsData>().isTutorial);
        EXPECT_EQ(requests, Names());
    }
}

TEST_F(TutorialTest, OnlyTheStepsControlAndTheCloseButtonCanBeTouched) {
    enterFromSettings();
    const auto* close = &app().get("tutorial_topbar_btnQuit");
    for (int step = 1; step < STEPS; ++step) {
        player().waitForStep();
        EXPECT_THAT(app().liveControls(), testing::UnorderedElementsAre(close, player().control()));
        player().endSteps();
        // Between two steps there may be no control at all, and then the close button alone must
        // respond.
        if (player().control() == nullptr) {
            EXPECT_THAT(app().liveControls(), testing::ElementsAre(close));
        }
    }
}

TEST_F(TutorialTest, TheStepsGoOnUnderTheConfirmation) {
    enterFromSettings();
    player().endSteps();
    app().tap("tutorial_topbar_btnQuit");
    // The next step arrives while the confirmation is open. Its control exists, but the popup
    // keeps it out of reach.
    player().waitForStep();
    EXPECT_EQ(app().liveControls().size(), 2);
    EXPECT_FALSE(app().reachablePoint(*player().control()));

    app().tap("announcement_popup_btnNo");
    player().endSteps();
    quit();
    EXPECT_EQ(app().history(), Names{"home"});
}

TEST_F(TutorialTest, EveryTapOnTheSuitsChoosesOne) {
    // The shares test the edges of four equal quarters. On a strip 400 wide, 0.251 falls at 100.4,
    // just inside the second quarter, and 0.749 at 299.6, just before the end of the third.
    for (const auto& [share, suit] : {std::pair{0.001, protocol::SPADES},
                                      {0.251, protocol::HEARTS},
                                      {0.749, protocol::CLUBS},
                                      {0.999, protocol::DIAMONDS}}) {
        enterFromSettings();
        player().endSteps(SUIT_STEP - 1);
        const Rect strip = overlay().front();
        app().tapAt({strip.x + strip.width * share, strip.centre().y});
        EXPECT_EQ(app().bean<GameData>().trumpSuit, suit);
        quit();
    }
}

TEST_F(TutorialTest, TheTapAreaIsOnTheAceEvenWhenSlowCardsAreStillMoving) {
    app();
    UserPreferences::updateAnimationsSpeed(UserPreferences::SLOW_SPEEDANIM);
    enterFromSettings();
    player().endSteps(CARD_STEP - 1);
    // Measured as soon as the step shows, with cards possibly still on their way. The ace must
    // then come to rest within one pixel of this point.
    const Point area = overlay().front().centre();

    app().advance(2s);
    const Point ace = app().screenBounds(app().get("game_card_hearts_a")).centre();
    EXPECT_NEAR(area.x, ace.x, 1);
    EXPECT_NEAR(area.y, ace.y, 1);
}

// The steps of the middle put their button in one place.
TEST_F(TutorialTest, ADoubleClickEndsOneStep) {
    std::vector<Names> texts;
    enterFromSettings();
    for (int step = 0; step < STEPS; ++step) {
        // A first run records the texts of every step, for the double taps below to be compared
        // with.
        texts.push_back(shownTexts());
        player().endSteps();
    }

    // The last step is left out because no text follows it.
    for (int step = 0; step + 1 < STEPS; ++step) {
        enterFromSettings();
        player().endSteps(step);
        player().waitForStep();
        // The second tap comes 100ms after the first, in the same place, where the next step may
        // already have its button. Exactly one step may end, so the texts must be those at step +
        // 1.
        app().doubleTapAt(app().screenBounds(*player().control()).centre(), 100ms);
        EXPECT_EQ(shownTexts(), texts.at(step + 1)) << step + 1;
        quit();
    }
}

TEST_F(TutorialTest, LosingFocusAfterEveryTapChangesNothing) {
    std::vector<std::vector<Rect>> undisturbed;
    enterFromSettings();
    for (int step = 0; step < STEPS; ++step) {
        undisturbed.push_back(overlay());
        player().endSteps();
    }

    enterFromSettings();
    for (const auto& expected : undisturbed) {
        app().loseFocus();
        // A whole minute without focus must neither move the tutorial on nor shift anything: the
        // rectangles have to equal those of the undisturbed run exactly.
        app().advance(1min);
        app().regainFocus();
        EXPECT_EQ(overlay(), expected);
        player().endSteps();
    }
    EXPECT_EQ(app().history(), Names{"home"});
}

// The arrow stands by its target and the text by the arrow, and none may hide another.
TEST_F(TutorialTest, EveryTextIsOnTheScreenAndClearOfWhatTheStepShows) {
    for (const char* screen : {"480x800", "720x1280", "1080x1920", "1536x2048"}) {
        launch({.device = deviceWithScreen(screen)});
        enterFromSettings();
        // One pixel of tolerance, so that rounding at the screen's edge does not count as leaving
        // it.
        const Rect whole = platform::Display::current().nativeLayer().area().inflated(1);
        for (int step = 1; step <= STEPS; ++step) {
            SCOPED_TRACE(testing::Message() << screen << ", step " << step);
            player().waitForStep();
            const Rect text = app().screenBounds(app().get("tutorial_popup_bkg"));
            const FocusHole hole(app());
            EXPECT_TRUE(whole.contains(text));
            EXPECT_FALSE(hole.reaches(text));
            if (const auto* area = app().find("tutorialTapArea")) {
                const Rect tapArea = app().screenBounds(*area);
                EXPECT_FALSE(text.intersects(tapArea));
                // Shrunk by a pixel, so that merely touching the edge of the hole is not enough:
                // some of the inside must be undimmed.
                EXPECT_TRUE(!hole || hole.reaches(tapArea.inflated(-1)));
            }
            if (const auto* arrow = app().find("tutorial_arrow")) {
                const Rect box = app().screenBounds(*arrow);
                EXPECT_FALSE(text.intersects(box.inflated(-1)));
                // The arrow itself may stand on the dimmed part, as long as the hole begins within
                // ARROW_REACH of it.
                EXPECT_TRUE(!hole || hole.reaches(box.inflated(ARROW_REACH)));
            }
            player().endSteps();
        }
    }
}

// The seat across the table stands over a trump popup that may leave little room on a short screen.
TEST_F(TutorialTest, TheTextsOnChoosingTrumpHideNeitherTheTopSeatNorTheHandNorTheTrumpPopup) {
    for (const char* screen :
         {"360x640", "480x800", "720x1280", "800x1280", "1080x1920", "1536x2048"}) {
        launch({.device = deviceWithScreen(screen)});
        enterFromSettings();
        player().endSteps(TURNED_CARD_STEP - 1);
        // Steps 4 to 6; the three before them have been ended above.
        for (int step = TURNED_CARD_STEP; step <= SUIT_STEP; ++step) {
            SCOPED_TRACE(testing::Message() << screen << ", step " << step);
            player().waitForStep();
            const Rect text = app().screenBounds(app().get("tutorial_popup_bkg"));
            EXPECT_FALSE(text.intersects(app().screenBounds(app().get("popup_bkg"))));
            EXPECT_FALSE(text.intersects(app().screenBounds(app().get("Joueur 3"))));
            EXPECT_FALSE(text.intersects(app().screenBounds(app().get("game_card_diamonds_j"))));
            player().endSteps();
        }
    }
}

} // namespace
} // namespace belote
