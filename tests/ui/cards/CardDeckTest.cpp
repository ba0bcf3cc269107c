/*
 * Plays games through the harness and compares the cards on show with the model at chosen moments
 * of dealing, playing, sweeping a trick and leaving. A table player starts the games and takes the
 * decisions, while the tests move the clock on by fixed steps. Many expectations therefore depend
 * on the lengths of the animations and of the queue's pauses.
 */
#include "client/CommandQueueManager.h"
#include "harness/TableInvariants.h"
#include "harness/TablePlayer.h"
#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "model/UserPreferences.h"
#include "support/AppTest.h"
#include "ui/cards/CardDeckView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using enum Orientation;
using Decision = TablePlayer::Decision;
using testing::ElementsAre;

class CardDeckTest : public AppTest {
protected:
    // Looked up afresh at each call, because a new launch replaces the application together with
    // its views.
    CardDeckView& deck() { return *app().find<CardDeckView>(); }

    /// In the order of dealing, the dealer last.
    std::vector<std::size_t> handSizes() {
        std::vector<std::size_t> sizes;
        // Starts at the dealer but steps on before each reading, so the dealer's own hand is read
        // in the last round.
        Orientation side = orientationOf(app().bean<GameData>().dealerIndex);
        while (sizes.size() < ORIENTATIONS.size()) {
            side = nextInPlay(side);
            sizes.push_back(deck().hand(side).size());
        }
        return sizes;
    }

    // Stops as soon as the queue is held, when the trick is complete but its closing animation has
    // yet to run.
    void playUntilTheTrickIsComplete() {
        player.startGame(protocol::CLASSIC);
        ASSERT_TRUE(player.playUntil([this] { return isHoldingTheQueue(); }));
    }

    bool isHoldingTheQueue() { return app().bean<CommandQueueManager>().endRoundAnim; }

    // Launches the application while the fixture is being built, before a test's body runs. A
    // later `launch` builds the next one in the same optional, hence at the same address.
    TablePlayer player{app()};
};

TEST_F(CardDeckTest, AClassicDealIsThreeCardsThenTwoAndTheTurnedCard) {
    player.startGame(protocol::CLASSIC);
    // The readings fit one packet every 100 ms: two packets by 250 ms, five by 550 ms and all
    // eight by 850 ms. Each falls midway between two packets, so a small shift does not change the
    // result.
    app().advance(250ms);
    EXPECT_THAT(handSizes(), ElementsAre(3, 3, 0, 0));
    app().advance(300ms);
    EXPECT_THAT(handSizes(), ElementsAre(5, 3, 3, 3));
    app().advance(300ms);
    EXPECT_THAT(handSizes(), ElementsAre(5, 5, 5, 5));

    // The card on top of the pile already has its face while its back still shows; the flip only
    // reveals it.
    const CardView& turned = *deck().cardDeck().back();
    const protocol::Card expected = app().bean<GameData>().trumpCard.value();
    EXPECT_EQ(turned.face(), (CardFace{expected.rank(), expected.suit()}));
    EXPECT_FALSE(turned.isFaceUp());
    app().advance(UserPreferences::NORMAL_SPEEDANIM / 3);
    EXPECT_TRUE(turned.isFaceUp());
}

TEST_F(CardDeckTest, ACoincheDealEmptiesThePileAndNothingMoreCanBeDealt) {
    player.startGame(protocol::COINCHE);
    app().advance(1200ms);
    // Four hands of eight have used up all 32 cards, so this further move finds an empty pile and
    // must change nothing.
    deck().moveCardToPlayer(LEFT);
    EXPECT_THAT(handSizes(), ElementsAre(8, 8, 8, 8));
    EXPECT_TRUE(deck().cardDeck().empty());
}

// Out of focus the queue's pauses pass and the frame clock does not, so here not one packet is
// dealt in its own time before the player is to play a card.
TEST_F(CardDeckTest, ADealInterruptedByALossOfFocusIsCompletedBeforeThePlay) {
    for (const auto variant : {protocol::CLASSIC, protocol::COINCHE}) {
        launch();
        player.startGame(variant);
        // Compared again after the loop, to prove that no frame time passed and the deal was
        // really completed without its animations.
        const auto frameTime = platform::Display::current().clock.now();
        // The limit ends the loop if the player's turn never comes, and the assertion after it
        // then reports the failure.
        for (int turn = 0; turn < 100 && player.playableCards().empty(); ++turn) {
            if (player.pendingDecision() == Decision::TURNED_CARD) {
                player.takeTurnedCard();
            } else if (player.pendingDecision() == Decision::BID) {
                player.bid("hearts");
            }
            app().loseFocus();
            app().advance(5s);
            app().regainFocus();
        }
        ASSERT_EQ(platform::Display::current().clock.now(), frameTime);
        ASSERT_FALSE(player.playableCards().empty());
        EXPECT_TRUE(deck().cardDeck().empty());
        EXPECT_EQ(brokenTableInvariants(app()), Names());

        player.waitForDecision();
        for (const Orientation side : ORIENTATIONS) {
            // A side that has already played has one card on the table and seven in hand, so the
            // two always make eight.
            EXPECT_EQ(deck().hand(side).size(), deck().tableCard(side) ? 7 : 8);
            for (const auto& card : deck().hand(side)) {
                EXPECT_EQ(card->isFaceUp(), side == BOTTOM);
            }
        }
    }
}

// When the player leads after an auction, the hand reacts while it is still being reordered.
TEST_F(CardDeckTest, ACardTappedTwiceWhileItMovesIsPlayedOnceAndLandsInTheTrick) {
    player.startGame(protocol::COINCHE);
    const auto frameTime = [] { return platform::Display::current().clock.now(); };
    // Holds the frame time of the latest reordering. The condition below compares it with the
    // present, so play stops in the very frame in which the hand is reordered and a card can be
    // played.
    std::optional<platform::Duration> reordered;
    const auto listener =
        app().bus().on(TableEvent::UPDATE_TABLE_HINT, [&] { reordered = frameTime(); });
    player.playGamesUntil(
        [&] { return reordered == frameTime() && !player.playableCards().empty(); });
    // Long enough for the cards to have set off, but short of their arrival.
    app().advance(50ms);

    app().sounds.clear();
    const CardView& card = *player.playableCards().back();
    // Found once, before the first tap, so that both taps hit the same spot although the card is
    // moving.
    const platform::Point place = app().reachablePoint(card).value();
    app().tapAt(place);
    app().tapAt(place);
    EXPECT_EQ(std::ranges::count(app().sounds, "SoundCardClicked"), 1);
    app().advance(1s);
    EXPECT_EQ(deck().tableCard(BOTTOM).get(), &card);
    EXPECT_EQ(deck().bottomPlayerCards().size(), 7);
    EXPECT_DOUBLE_EQ(card.x, BaseView::stageCentre().x);
}

TEST_F(CardDeckTest, ANewMoveFirstFinishesAFlipThatIsUnderWay) {
    player.startGame(protocol::CLASSIC);
    app().advance(900ms);
    const CardView& turned = *deck().cardDeck().back();
    // A flip narrows the card, so a scale below 1 shows that it is under way.
    ASSERT_LT(turned.scaleX, 1);

    // The move must first bring the flip to its end, face up and at full width. Only then is the
    // card dealt to the left, which turns it face down again and lays it sideways at 90 degrees.
    deck().moveCardToPlayer(LEFT);
    EXPECT_TRUE(turned.isFaceUp());
    EXPECT_EQ(turned.scaleX, 1);
    app().advance(UserPreferences::NORMAL_SPEEDANIM);
    EXPECT_FALSE(turned.isFaceUp());
    EXPECT_EQ(turned.scaleX, 1);
    EXPECT_EQ(turned.rotation, 90);
}

TEST_F(CardDeckTest, ForbiddenCardsAreGreyAndDeafUntilACardIsPlayed) {
    player.startGame(protocol::CLASSIC);
    const auto isGrey = [](const auto& card) { return card->tint() == CardView::DISABLED_TINT; };
    // A reference to the view's own hand, so the later loops see it as it is at that time, without
    // the card that was played.
    const auto& hand = deck().bottomPlayerCards();
    ASSERT_TRUE(player.playUntil([&] { return std::ranges::any_of(hand, isGrey); }));
    player.waitForDecision();

    const int trump = app().bean<GameData>().trumpSuit.value();
    app().sounds.clear();
    for (const auto& card : hand) {
        EXPECT_NE(card->isInteractive(), isGrey(card));
        if (isGrey(card)) {
            // A tap on a forbidden card must do nothing, which shows in the list of sounds staying
            // empty.
            app().tap(*card);
        }
    }
    EXPECT_EQ(app().sounds, Names());

    player.decide();
    // The grey goes once the player's card lies on the table; the trump cards then return to their
    // own tint, the others to white.
    app().advanceUntil([this] { return deck().tableCard(BOTTOM) != nullptr; });
    for (const auto& card : hand) {
        EXPECT_EQ(card->tint(),
                  card->face()->suit == trump ? CardView::TRUMP_TINT : platform::WHITE);
    }
}

TEST_F(CardDeckTest, ATrickIsGreyedThenSweptThenShownSmallWhileTheQueueWaits) {
    playUntilTheTrickIsComplete();
    const auto& lastTrick = app().bean<PlayerDeckData>().lastTableCards;
    // The winner is known only by the highlight on its card in the model.
    const Orientation winner =
        orientationOf(std::ranges::find_if(lastTrick, &protocol::TableCard::highlight)->position());
    // Both cards are fetched while they lie on the table, so they can still be followed after the
    // sweep.
    const CardDeckView::Card winning = deck().tableCard(winner);
    const CardDeckView::Card losing = deck().tableCard(nextInPlay(winner));
    const Rect stage = platform::Display::current().stage().area();

    app().advance(1s);
    EXPECT_NE(winning->tint(), CardView::DISABLED_TINT);
    EXPECT_EQ(losing->tint(), CardView::DISABLED_TINT);
    // The trick takes three seconds in all: the losing cards are grey at 1 s, off the stage at 2.9
    // s with the queue still held, and the queue goes on by 3 s.
    app().advance(1900ms);
    EXPECT_FALSE(stage.intersects(losing->bounds()));
    EXPECT_TRUE(isHoldingTheQueue());
    app().advance(100ms);
    EXPECT_FALSE(isHoldingTheQueue());

    const Rect corner = deck().lastHandCardsRectangle();
    // With a card 60 wide, the small trick would be 0.4 * 60 * 7 / 3 = 56 wide and end 0.2 * 60 =
    // 12 short of the stage's right edge.
    EXPECT_NEAR(corner.width, 0.4 * deck().cardWidth() * 7 / 3, 1e-6);
    EXPECT_NEAR(corner.right(), stage.right() - 0.2 * deck().cardWidth(), 1e-6);
    EXPECT_NEAR(corner.y, app().bean<GameData>().tableYPosition + 0.2 * deck().cardHeight(), 1e-6);
}

TEST_F(CardDeckTest, ATrickWithoutAWinnerDoesNotHoldTheQueueForGood) {
    playUntilTheTrickIsComplete();
    // Goes through the model's own cards by reference, so that no highlight is left to name a
    // winner.
    for (protocol::TableCard& card : app().bean<PlayerDeckData>().lastTableCards) {
        card.clear_highlight();
    }
    // A trick with a winner still holds the queue at this time; without one, it must have been let
    // go.
    app().advance(1s);
    EXPECT_FALSE(isHoldingTheQueue());
}

TEST_F(CardDeckTest, LeavingDuringTheEndOfATrickLetsTheNextGameRun) {
    playUntilTheTrickIsComplete();
    app().pressKey(platform::Key::BACK);
    app().tap("popup_btn_quitGame");
    // A flag left raised here would hold back the commands of the next game, which is why a new
    // one is then played up to its first bid.
    EXPECT_FALSE(isHoldingTheQueue());

    player.startGame(protocol::COINCHE);
    EXPECT_EQ(player.waitForDecision(), Decision::BID);
    EXPECT_EQ(brokenTableInvariants(app()), Names());
}

TEST_F(CardDeckTest, AChangeOfSpeedAppliesToTheNextMoves) {
    player.startGame(protocol::CLASSIC);
    EXPECT_EQ(deck().animTime, UserPreferences::NORMAL_SPEEDANIM);
    UserPreferences::updateAnimationsSpeed(UserPreferences::FAST_SPEEDANIM);
    // The view keeps a time of its own and takes over the stored preference when this event tells
    // it to.
    app().bus().dispatch(OptionsGameEvent::CHANGE_SPEED_ANIMATION_GAME);
    EXPECT_EQ(deck().animTime, UserPreferences::FAST_SPEEDANIM);
}

TEST_F(CardDeckTest, TheInvariantsNoticeAWrongHand) {
    player.startGame(protocol::CLASSIC);
    ASSERT_TRUE(player.playUntil(Decision::CARD));
    // Tests the checker itself: without its handlers, a legal card no longer reacts to a tap, and
    // that must be the only complaint.
    player.playableCards().front()->released.disconnectAll();
    EXPECT_THAT(brokenTableInvariants(app()), ElementsAre(testing::HasSubstr("are legal")));

    const auto& hand = deck().bottomPlayerCards();
    // Gives the first card the face of the last, so that one card shows twice and the hand differs
    // from the model. The earlier damage is still there, hence a check for a superset.
    hand.front()->addCardFront(hand.back()->face().value());
    hand.front()->showFront();
    EXPECT_THAT(brokenTableInvariants(app()),
                testing::IsSupersetOf(
                    {testing::HasSubstr("shows twice"), testing::HasSubstr("the hand shows")}));
}

} // namespace
} // namespace belote
