/*
 * Drives the popups in which the player decides: trump, bid, answer to a coinche, and meld. Tests
 * put a prepared match on the table, wait for its popup, tap by control name or screen position,
 * then read the outcome from the engine's match, from the data the server has sent back, or from
 * the screen. The engine can run ahead of the sent data, so the choice between match() and
 * gameData() matters. Layout tests repeat the same steps on several screen sizes, and arrow tests
 * move the clock by hand between touches.
 */
#include "engine/HandEvaluator.h"
#include "harness/Situations.h"
#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "support/AppTest.h"
#include "ui/base/GameWords.h"
#include "ui/cards/CardView.h"
#include "ui/decisions/ConfirmContractPopupView.h"
#include "ui/decisions/MakeContractPopupMediator.h"
#include "ui/decisions/SelectAnnouncementPopupView.h"
#include "ui/decisions/SelectTrumpPopupMediator.h"
#include "ui/popups/WaitingPlayersPopupView.h"
#include "ui/table/PlayerView.h"

namespace belote {
namespace {

using namespace gameState;
using namespace situations;
using namespace std::chrono_literals;
using platform::TouchPhase;
using testing::UnorderedElementsAre;

// Either arrow is on screen just while a step that way is possible, which is what selector()
// reads.
constexpr const char* RAISE = "popup_contractValue_btnNext_on";
constexpr const char* LOWER = "popup_contractValue_btnBack_on";

// Shares the way into a situation and the checks on an answer. A popup has to be opened again for
// every further answer(), because an answer must leave none behind.
class DecisionTest : public AppTest {
protected:
    /// Continues the game in place of the one on the table, and waits for its popup.
    template <class Popup>
    Popup& open(const Match& situation) {
        resume(launch(), situation);
        await<Popup>(app());
        // The queue is then free, so an answer's first response is handled within the tap.
        app().advance(1s);
        // The caller may use this reference only until the popup closes, so not after answer().
        return *app().find<Popup>();
    }

    /// Taps a control that must click and close the popup.
    void answer(std::string_view control) {
        // With the list emptied, the first entry is this tap's own click; sounds from the turns
        // that follow may come after it.
        app().sounds.clear();
        app().tap(control);
        EXPECT_EQ(app().sounds.at(0), "SoundClickBtn");
        // PopupView rather than the popup's own type: no other popup may have taken its place
        // either.
        EXPECT_EQ(app().find<PopupView>(), nullptr);
    }

    /// The controls that a finger can reach, on the popup or on the table around it.
    Names liveControls() {
        // The options button and the score area belong to the table and not to the decision, so
        // they are left out.
        Names names;
        for (const auto* control : app().liveControls()) {
            if (control->name != "game_top_OptionsButton" && control->name != "scoresArea") {
                names.push_back(control->name);
            }
        }
        return names;
    }

    // The engine's match. It may have played on after an answer, so tests read from it what later
    // turns leave alone, such as the trump suit or who coinched.
    Match& match() { return app().bean<Match>(); }

    /// What the server has sent back so far. The engine itself is several turns further.
    GameData& gameData() { return app().bean<GameData>(); }

    // Requires one pass in all during the tap, made from seat 0. The position is copied while the
    // event is being sent, since the balloon data is shared and may describe another player later.
    void expectAnswerIsAPass(std::string_view control) {
        std::vector<int> passers;
        const auto listener = app().bus().on(PlayerSitEvent::PASSED_POS, [&] {
            passers.push_back(app().bean<PlayerBalloonData>().playerPos);
        });
        answer(control);
        // Braces make this one element of value 0, not an empty vector.
        EXPECT_EQ(passers, std::vector{0});
    }
};

TEST_F(DecisionTest, EveryDecisionStandsWholeOnTheScreenAboveTheTimeBarAndTheHand) {
    struct Case {
        const char* name;
        Match situation;
    };
    const std::vector<Case> cases{
        {"turned card", firstTurnIn(BeloteVariant::CLASSIC, RoundType::CHOOSING_TRUMP)},
        {"any suit", firstTurnIn(BeloteVariant::CLASSIC, RoundType::CHOOSING_TRUMP_SUIT)},
        {"bid", auction(1, {{.contractValue = 120, .trumpSuit = CardSuit::HEARTS}})},
        {"coinche answer",
         auction(2, {{.contractValue = 100, .trumpSuit = CardSuit::SPADES}, {.coinche = true}})}};
    // Width to height runs from 0.5625 on the first screen to 0.75 on the third, so a popup fitted
    // to one shape alone would fail on another.
    for (const char* screen : {"360x640", "800x1280", "1536x2048", "600x1000"}) {
        for (const Case& decision : cases) {
            SCOPED_TRACE(testing::Message() << screen << ", " << decision.name);
            const platform::Capabilities device = deviceWithScreen(screen);
            // A new launch for each case, because the screen size is given when the app starts.
            resume(launch({.device = device}), decision.situation);
            await<PopupView>(app());
            app().advance(1s);

            const Rect panel = app().screenBounds(app().get("popup_bkg"));
            EXPECT_GT(panel.x, 0);
            EXPECT_LT(panel.right(), device.screenWidth);
            EXPECT_GT(panel.y, 0);
            ASSERT_TRUE(app().shows("game_timer_bkg"));
            EXPECT_LE(panel.bottom(), app().screenBounds(app().get("game_timer_bkg")).y);
            // The match is waiting on this decision, so the acting player is the one whose hand
            // lies on the screen.
            for (const Card card : match().actingPlayer().cards) {
                EXPECT_FALSE(panel.intersects(app().screenBounds(app().get(pictureOf(card)))));
            }
        }
    }
}

TEST_F(DecisionTest, EveryPopupOverTheTableLeavesTheSideSeatsInSight) {
    struct Case {
        const char* name;
        Match situation;
        const char* background;
    };
    const Match turnedCard = firstTurnIn(BeloteVariant::CLASSIC, RoundType::CHOOSING_TRUMP);
    // The redeal case starts from the turned card's match too; its own popup is opened by hand
    // further down.
    const std::vector<Case> cases{
        {"turned card", turnedCard, "popup_bkg"},
        {"bid", auction(1, {{.contractValue = 120, .trumpSuit = CardSuit::HEARTS}}), "popup_bkg"},
        {"coinche answer",
         auction(2, {{.contractValue = 100, .trumpSuit = CardSuit::SPADES}, {.coinche = true}}),
         "popup_bkg"},
        {"meld", meldOffer(3), "announcement_popup_bkg"},
        {"redeal", turnedCard, "popup_bkg"}};
    // Where each of them, at its full size, would reach a side seat or a side player's cards.
    for (const char* screen : {"360x640", "720x1280", "1080x1620"}) {
        for (const Case& popup : cases) {
            SCOPED_TRACE(testing::Message() << screen << ", " << popup.name);
            resume(launch({.device = deviceWithScreen(screen)}), popup.situation);
            await<PopupView>(app());
            app().advance(1s);
            const bool redeal = std::string_view(popup.name) == "redeal";
            // The popup that came with the match goes first, and the flag is set before OPEN so
            // that it already holds when the waiting popup is opened.
            if (redeal) {
                app().bus().dispatch(TableEvent::REMOVE_GAME_POPUP);
                app().bean<PopupData>().waitingPlayers = false;
                app().bus().dispatch(PopupEvent::OPEN, PopupType::WAITING_PLAYERS);
                ASSERT_NE(app().find<WaitingPlayersPopupView>(), nullptr);
            }

            // Measured after the swap, so that the redeal case gives the bounds of the new popup
            // and not of the one it replaced.
            const Rect panel = app().screenBounds(app().get(popup.background));
            // Counted so that the test cannot pass by finding no side seat to compare.
            int sideSeats = 0;
            for (const PlayerView* seat : app().findAll<PlayerView>()) {
                if (seat->orientation() == Orientation::LEFT ||
                    seat->orientation() == Orientation::RIGHT) {
                    ++sideSeats;
                    EXPECT_FALSE(panel.intersects(app().screenBounds(*seat)))
                        << static_cast<int>(seat->orientation());
                }
            }
            EXPECT_EQ(sideSeats, 2);
            // The meld's bar lies under the cards, and so must meet none of them.
            if (std::string_view(popup.background) == "announcement_popup_bkg") {
                for (const CardView* card : app().findAll<CardView>()) {
                    EXPECT_FALSE(panel.intersects(app().screenBounds(*card))) << card->name;
                }
            }
            // Made smaller where it must, the popup still stands where it stood.
            if (redeal) {
                // Centred across the screen to within one unit: x near 180 on a screen 360 wide.
                EXPECT_NEAR(panel.centre().x, 0.5 * deviceWithScreen(screen).screenWidth, 1);
            } else {
                EXPECT_LE(panel.bottom(), app().screenBounds(app().get("game_timer_bkg")).y);
            }
        }
    }
}

class TrumpPopupTest : public DecisionTest {
protected:
    // Both rounds share one popup class; the round decides which buttons it offers.
    void openRound(RoundType round) {
        open<SelectTrumpPopupView>(firstTurnIn(BeloteVariant::CLASSIC, round));
    }
};

TEST_F(TrumpPopupTest, TheFirstRoundOffersTheTurnedCard) {
    openRound(RoundType::CHOOSING_TRUMP);
    const Card turned = match().getTrumpCard().value();
    const auto& card = app().get(pictureOf(turned));
    EXPECT_TRUE(
        app().screenBounds(app().get("popup_trumpCard_bkg")).contains(app().screenBounds(card)));
    EXPECT_THAT(liveControls(), UnorderedElementsAre("popup_btn_prendre", "popup_btn_passer"));

    answer("popup_btn_prendre");
    EXPECT_EQ(match().matchConfiguration.trumpSuit(), turned.suit);
    EXPECT_EQ(match().matchConfiguration.trumpPlayersPos, Partners{PLAYER_SEAT});
}

TEST_F(TrumpPopupTest, TheSecondRoundOffersEverySuit) {
    for (const auto& [word, suit] : {std::pair{"spades", CardSuit::SPADES},
                                     {"hearts", CardSuit::HEARTS},
                                     {"clubs", CardSuit::CLUBS},
                                     {"diamonds", CardSuit::DIAMONDS}}) {
        // The answer closes the popup, so each suit starts from a match opened afresh.
        openRound(RoundType::CHOOSING_TRUMP_SUIT);
        EXPECT_FALSE(app().shows("popup_btn_prendre"));
        answer(std::string("popup_btn_suit_") + word);
        EXPECT_EQ(match().matchConfiguration.trumpSuit(), suit);
    }
}

TEST_F(TrumpPopupTest, EitherRoundCanBePassed) {
    for (const RoundType round : {RoundType::CHOOSING_TRUMP, RoundType::CHOOSING_TRUMP_SUIT}) {
        openRound(round);
        expectAnswerIsAPass("popup_btn_passer");
    }
}

TEST_F(TrumpPopupTest, EachQuarterOfTheSuitsRectangleLiesOnItsSuit) {
    openRound(RoundType::CHOOSING_TRUMP_SUIT);
    auto& popup = *app().find<SelectTrumpPopupView>();
    const auto& mediator = app().bean<SelectTrumpPopupMediator>();
    const Rect suits = mediator.suitButtonsPosition();
    Names found;
    // Odd eighths are the middles of four equal quarters: on a rectangle 80 wide, 10, 30, 50 and
    // 70 from its left edge. Going from left to right also fixes the order of the suits.
    for (const double eighths : {1, 3, 5, 7}) {
        // The hit test goes through the popup, so a control lying over a suit's button would be
        // named instead of it.
        found.push_back(
            popup.hitTest({suits.x + suits.width * eighths / 8, suits.centre().y})->name);
    }
    EXPECT_EQ(found, Names({"popup_btn_suit_spades", "popup_btn_suit_hearts",
                            "popup_btn_suit_clubs", "popup_btn_suit_diamonds"}));
    EXPECT_EQ(popup.hitTest(mediator.skipButtonPosition().centre())->name, "popup_btn_passer");
    EXPECT_FALSE(suits.intersects(mediator.skipButtonPosition()));
}

// Adds what the bid popup needs: a standing contract, the selector's state as one string, and a
// press split from its release so that time can pass in between.
class BidPopupTest : public DecisionTest {
protected:
    // Seats 0 and 2 play together, so a holder of 1 or 3 is an opponent and 2 is the partner.
    void openOver(int value, int holder = 1) {
        open<MakeContractPopupView>(
            auction(holder, {{.contractValue = value, .trumpSuit = CardSuit::CLUBS}}));
    }

    /// The value in the field, between the arrows that show: "< 90 >".
    std::string selector() {
        const auto& field = app().get("popup_contractValue_bkg");
        std::string value;
        // The value is found as the text that shares a parent with the field's background. An
        // arrow that is not shown leaves out its sign: the bottom of the ladder reads "80 >", and
        // a top reached by stepping up "< 470".
        for (const TextField* text : app().findAll<TextField>()) {
            if (text->parent() == field.parent()) {
                value = text->text;
            }
        }
        return (app().shows(LOWER) ? "< " : "") + value + (app().shows(RAISE) ? " >" : "");
    }

    Point centreOf(const char* arrow) { return app().screenBounds(app().get(arrow)).centre(); }

    void press(const char* arrow) {
        // Kept for release(), which lifts the finger at the same point without looking the arrow
        // up again: a hold can reach the end of the ladder, where that arrow no longer shows.
        _finger = centreOf(arrow);
        app().touch(TouchPhase::BEGAN, _finger);
    }

    void release() { app().touch(TouchPhase::ENDED, _finger); }

private:
    Point _finger;
};

TEST(BidLadderTest, ThePopupOffersExactlyTheRaisesThatTheEngineAccepts) {
    const auto& ladder = AbstractMakeContractPopupMediator::CONTRACT_VALUES;
    std::vector<int> accepted;
    // Tries each multiple of ten from 10 to 990 against a current value of 0. The comparison keeps
    // the order, so a rung missing, added or out of place in the popup's ladder fails.
    for (int value = 10; value < 1000; value += 10) {
        if (MatchHelper::isContractValueValid(value, 0)) {
            accepted.push_back(value);
        }
    }
    EXPECT_THAT(accepted, testing::ElementsAreArray(ladder));
}

TEST_F(BidPopupTest, EachTrumpBidsTheValueShown) {
    for (const std::string word : {"spades", "hearts", "clubs", "diamonds", "sa", "ta"}) {
        open<MakeContractPopupView>(auction());
        // One step up from 80, so that the bid cannot match merely by being the starting value.
        app().tap(RAISE);
        answer("popup_btn_suit_" + word);
        // Read from what was sent back: by now the engine may hold a later bid.
        EXPECT_EQ(gameData().contractValue, 90);
        EXPECT_EQ(gameData().contractPlayers, std::vector({0, 2}));
        EXPECT_EQ(trumpWord(gameData()), word);
    }
}

TEST_F(BidPopupTest, TheFirstBidHasNothingToShowOrToCoinche) {
    open<MakeContractPopupView>(auction());
    EXPECT_EQ(selector(), "80 >");
    EXPECT_FALSE(app().shows("popup_lastContract_bkg_red"));
    EXPECT_THAT(liveControls(), testing::Not(testing::Contains("popup_btn_blue")));
    expectAnswerIsAPass("PASSER");
}

TEST_F(BidPopupTest, TheChoiceStartsJustOverTheStandingContract) {
    // The first value on offer is the next rung, not always ten more: 380 leads to 400, and 450 to
    // 470, where neither arrow shows. No case can step down, since a lower value would not beat
    // the contract.
    for (const auto& [standing, shown] : {std::pair{120, "130 >"}, {380, "400 >"}, {450, "470"}}) {
        openOver(standing);
        EXPECT_EQ(selector(), shown);
        EXPECT_TRUE(app().shows(std::to_string(standing)));
        EXPECT_TRUE(app().shows("popup_lastContract_suit_clubs"));
        answer("popup_btn_suit_hearts");
        // stoi stops at the space, so "130 >" gives 130.
        EXPECT_EQ(gameData().contractValue, std::stoi(shown));
    }
}

TEST_F(BidPopupTest, OverTheHighestBidOnlyPassAndCoincheAct) {
    openOver(470);
    EXPECT_EQ(selector(), "470");
    // The selector still shows 470, but no suit is live, so it cannot be bid a second time.
    EXPECT_THAT(liveControls(), UnorderedElementsAre("popup_btn_red", "popup_btn_blue"));
}

TEST_F(BidPopupTest, OnlyTheOpponentsContractCanBeCoinched) {
    openOver(100, 2);
    // Seat 2 is the player's partner. The touch goes to the button's place on the screen, and a
    // popup still open shows that nothing answered it.
    app().tapAt(app().screenBounds(app().get("COINCHER")).centre());
    EXPECT_NE(app().find<MakeContractPopupView>(), nullptr);

    openOver(100, 3);
    answer("COINCHER");
    EXPECT_EQ(match().matchConfiguration.coinchePlayerPos, PLAYER_SEAT);
}

TEST_F(BidPopupTest, ATapStepsOnceOnRelease) {
    openOver(380);
    press(RAISE);
    // Shorter than the wait before a hold starts to repeat, so the value is still the 400 it
    // opened on; the step to 420 comes with the release. The second that follows would show any
    // repeat left running.
    app().advance(140ms);
    EXPECT_EQ(selector(), "400 >");
    release();
    app().advance(1s);
    EXPECT_EQ(selector(), "< 420 >");

    // Goes on from 420 up the uneven top of the ladder and back down, so each entry depends on the
    // one before it.
    for (const auto& [arrow, shown] : {std::pair{RAISE, "< 450 >"},
                                       {RAISE, "< 470"},
                                       {LOWER, "< 450 >"},
                                       {LOWER, "< 420 >"},
                                       {LOWER, "400 >"}}) {
        app().tap(arrow);
        EXPECT_EQ(selector(), shown);
    }
}

TEST_F(BidPopupTest, AHeldArrowRepeatsUntilItsReleaseOrTheEndOfTheLadder) {
    open<MakeContractPopupView>(auction());
    app().sounds.clear();
    press(RAISE);
    // Long enough for two steps, 80 to 90 to 100. The release then adds none, unlike after a short
    // press, and the whole hold clicks once.
    app().advance(400ms);
    EXPECT_EQ(selector(), "< 100 >");
    release();
    app().advance(1s);
    EXPECT_EQ(selector(), "< 100 >");
    EXPECT_EQ(app().sounds.size(), 1);

    // Seven seconds carry the value to either end, where it stops instead of wrapping round. The
    // second hold starts from 470, where the first one left it.
    for (const auto& [arrow, end] : {std::pair{RAISE, "< 470"}, {LOWER, "80 >"}}) {
        press(arrow);
        app().advance(7s);
        release();
        EXPECT_EQ(selector(), end);
    }
}

// As players bid: an arrow tapped again and again, quicker than a double click.
TEST_F(BidPopupTest, QuickTapsOnAnArrowEachTakeAStep) {
    open<MakeContractPopupView>(auction());
    // Five taps, five steps: 90, 100, 110, 120, 130. A tap swallowed as part of a double click
    // would leave the value short.
    app().tapsAt(centreOf(RAISE), 5, 200ms);
    EXPECT_EQ(selector(), "< 130 >");

    press(RAISE);
    app().advance(7s);
    release();
    // From 470 the five steps down are 450, 420, 400, 380 and 370.
    app().tapsAt(centreOf(LOWER), 5, 200ms);
    EXPECT_EQ(selector(), "< 370 >");
}

TEST_F(BidPopupTest, AHoldJustAfterATapRepeats) {
    open<MakeContractPopupView>(auction());
    app().sounds.clear();
    // The tap gives 90 and the hold two more steps, to 110. Two sounds, one for the tap and one
    // for the hold, show that the repeats are silent.
    app().tapAt(centreOf(RAISE));
    app().advance(150ms);
    app().holdAt(centreOf(RAISE), 400ms);
    EXPECT_EQ(selector(), "< 110 >");
    EXPECT_EQ(app().sounds.size(), 2);
}

TEST_F(BidPopupTest, AnInterruptedPressTakesNoStep) {
    open<MakeContractPopupView>(auction());
    press(RAISE);
    // Still within the first wait, so no step has been taken when the focus goes. The release
    // afterwards must not count as the end of a tap.
    app().advance(100ms);
    app().loseFocus();
    app().regainFocus();
    app().advance(1s);
    release();
    EXPECT_EQ(selector(), "80 >");

    press(RAISE);
    // The popup event comes while the finger is still down; a hold kept running would raise the
    // value read below.
    app().bus().dispatch(TableEvent::ADD_GAME_POPUP);
    app().advance(1s);
    release();
    EXPECT_EQ(selector(), "80 >") << "the hold went on in the next popup";
}

using CoincheAnswerTest = DecisionTest;

TEST_F(CoincheAnswerTest, ThePlayerSurcoinchesOrPasses) {
    // The contract belongs to seat 2, the partner, so the coinche is aimed at the player's own
    // side and is the player's to answer.
    const Match coinched =
        auction(2, {{.contractValue = 110, .noCardsTrump = true}, {.coinche = true}});

    const auto& popup = open<ConfirmContractPopupView>(coinched);
    EXPECT_TRUE(app().shows("110"));
    EXPECT_TRUE(app().shows("popup_lastContract_suit_sa"));
    EXPECT_TRUE(app()
                    .screenBounds(popup.titleContent())
                    .contains(app().screenBounds(app().get("Robot 2")).centre()));
    answer("SURCOINCHER");
    EXPECT_EQ(match().matchConfiguration.surcoinchePlayerPos(), PLAYER_SEAT);
    // Either answer ends the auction, so the engine has gone on to the first round of play.
    EXPECT_EQ(match().currentRound, RoundType::ROUND_1);

    // open() takes the match by const reference, so one situation serves both answers.
    open<ConfirmContractPopupView>(coinched);
    expectAnswerIsAPass("PASSER");
    EXPECT_EQ(match().matchConfiguration.surcoinchePlayerPos(), std::nullopt);
    EXPECT_EQ(match().currentRound, RoundType::ROUND_1);
}

using MeldPopupTest = DecisionTest;

TEST_F(MeldPopupTest, YesDeclaresTheMeldAndNoDoesNot) {
    for (const auto& [control, declared] :
         {std::pair{"announcement_popup_btnYes", true}, {"announcement_popup_btnNo", false}}) {
        // Opened anew for each answer, so the second one starts with no meld declared.
        open<SelectAnnouncementPopupView>(meldOffer(0));
        // French puts a no-break space before the question mark; a plain space here would not
        // match the label.
        EXPECT_TRUE(app().shows("Annoncer Cinquante\u00A0?"));
        answer(control);
        EXPECT_EQ(match().matchScore.announceMelds.contains(PLAYER_SEAT), declared);
    }
}

TEST_F(MeldPopupTest, TheBarHidesNeitherTheTrickNorTheHandNorTheTimeBar) {
    for (const char* screen : {"480x800", "720x1280", "1080x1920", "1536x2048"}) {
        SCOPED_TRACE(screen);
        resume(launch({.device = deviceWithScreen(screen)}), meldOffer(3));
        await<SelectAnnouncementPopupView>(app());
        app().advance(1s);
        const auto& popup = *app().find<SelectAnnouncementPopupView>();
        const Rect bar = app().screenBounds(popup);
        EXPECT_TRUE(app().shows("game_timer_bkg"));
        EXPECT_FALSE(bar.intersects(app().screenBounds(app().get("game_timer_bkg"))));
        // newDeck is the trick on the table; both it and the hand must stay clear of the bar.
        for (const CardList& cards : {match().newDeck, match().actingPlayer().cards}) {
            for (const Card card : cards) {
                EXPECT_FALSE(bar.intersects(app().screenBounds(app().get(pictureOf(card)))));
            }
        }

        // A card played without answering is laid over the bar, which stays until the next turn.
        const Card played = HandEvaluator::getAllowedCardsForPlayer(match()).front();
        app().tap(pictureOf(played));
        app().advance(500ms);
        // Compared by address: it has to be the same popup, not a new one opened since.
        ASSERT_EQ(app().find<SelectAnnouncementPopupView>(), &popup);
        // Child indexes compare only between siblings, so the climb goes from the card up to the
        // ancestor that shares the popup's parent. A higher index is drawn later and so lies on
        // top. The card must hang somewhere below that parent for the loop to end.
        const DisplayObject* layer = &app().get(pictureOf(played));
        const Sprite* table = popup.parent();
        while (layer->parent() != table) {
            layer = layer->parent();
        }
        EXPECT_GT(table->childIndex(*layer), table->childIndex(popup));
    }
}

TEST_F(MeldPopupTest, ACardCanBePlayedWithoutAnswering) {
    open<SelectAnnouncementPopupView>(meldOffer(0));
    const Card card = HandEvaluator::getAllowedCardsForPlayer(match()).front();
    app().tap(pictureOf(card));
    app().advance(1s);

    // With nothing played before it, the card opens the trick at index 0. Playing it declares no
    // meld, and the popup goes without an answer.
    EXPECT_EQ(match().newDeck.at(0), card);
    EXPECT_FALSE(match().matchScore.announceMelds.contains(PLAYER_SEAT));
    EXPECT_EQ(app().find<SelectAnnouncementPopupView>(), nullptr);
}

} // namespace
} // namespace belote
