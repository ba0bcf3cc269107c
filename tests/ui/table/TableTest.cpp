/*
 * Checks what surrounds the cards on the table: balloons, seats, hint panel, contract, trump,
 * dealer chip and turn popups. TablePlayer usually brings a real game to the player's first card;
 * the tests then overwrite GameData or PlayerBalloonData and dispatch the event that makes the
 * views read them. The layout tests relaunch the app on several screen sizes and compare
 * rectangles in screen coordinates, while the timing tests step the clock to the last millisecond
 * before a change and then over it.
 */
#include "harness/TablePlayer.h"
#include "model/GameEvents.h"
#include "model/NavigationEvents.h"
#include "model/TableModels.h"
#include "model/UserPreferences.h"
#include "support/AppTest.h"
#include "ui/base/BaseView.h"
#include "ui/cards/CardDeckView.h"
#include "ui/table/PlayerView.h"
#include "ui/table/TableMediator.h"
#include "ui/table/TableView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using Decision = TablePlayer::Decision;

class TableTest : public AppTest {
protected:
    /// The game then stands still, with no balloon left.
    void playToTheFirstCard() {
        player.startGame(protocol::CLASSIC);
        // A failed ASSERT returns from this helper only, so the calling test would still run on.
        ASSERT_TRUE(player.playUntil(Decision::CARD));
        app().advance(5s);
    }

    // There is one shared PlayerBalloonData, replaced as a whole by each call, so the words must
    // be stored before the event is dispatched.
    void say(platform::EventType<> event, PlayerBalloonData words) {
        app().bean<PlayerBalloonData>() = std::move(words);
        app().bus().dispatch(event);
    }

    // Gives the contract to a seat and its partner opposite: seat 3 yields {3, 1}. The trump suit
    // stays spades even with allTrump or noTrump set, which lets a test check that those flags win
    // over the suit.
    void bringContractIntoPlay(int seat, bool allTrump = false, bool noTrump = false) {
        GameData& game = app().bean<GameData>();
        game.trumpPlayers.clear();
        game.trumpSuit = protocol::SPADES;
        game.allCardsTrump = allTrump;
        game.noCardsTrump = noTrump;
        game.contractPlayers = {seat, (seat + 2) % 4};
        game.contractValue = 250;
        app().bus().dispatch(TableEvent::UPDATE_TABLE_HINT);
        app().bus().dispatch(PlayerSitEvent::DISPLAY_PLAYER_CONTRACT);
    }

    Rect boundsOf(std::string_view name) { return app().screenBounds(app().get(name)); }

    TablePlayer player{app()};
};

TEST_F(TableTest, ABalloonShowsItsMessagesInTurnAndAThirdCutsTheFirstShort) {
    playToTheFirstCard();
    say(PlayerSitEvent::PASSED_POS, {.playerPos = 1});
    say(PlayerSitEvent::SHOW_CONTRACT,
        {.playerPos = 1, .contractValue = "380", .contractSaTa = PlayerBalloonData::NO_TRUMP});
    // With a second message waiting, the first gives way after exactly 2s. The last one has no
    // successor and stays for 5s.
    app().advance(1999ms);
    EXPECT_TRUE(app().shows("Je passe"));
    EXPECT_FALSE(app().shows("380"));
    app().advance(1ms);
    EXPECT_FALSE(app().shows("Je passe"));
    EXPECT_TRUE(app().shows("popup_lastContract_suit_sa"));
    app().advance(4999ms);
    EXPECT_TRUE(app().shows("380"));
    app().advance(1ms);
    EXPECT_FALSE(app().shows("380"));

    // Three messages at once: the third ends "Rebelote" without its 2s, so "COINCHE" shows
    // immediately and "SURCOINCHE" follows 2s later.
    say(PlayerSitEvent::ANNOUNCE, {.playerPos = 1, .announce = protocol::REBELOTE});
    say(PlayerSitEvent::SHOW_CONTRACT, {.playerPos = 1, .coinche = true});
    say(PlayerSitEvent::SHOW_CONTRACT, {.playerPos = 1, .coinche = true, .surcoinche = true});
    EXPECT_FALSE(app().shows("Rebelote"));
    EXPECT_TRUE(app().shows("COINCHE"));
    app().advance(2s);
    EXPECT_TRUE(app().shows("SURCOINCHE"));
}

TEST_F(TableTest, OnlyAMeldThatIsShownAndLosesIsCrossedOut) {
    playToTheFirstCard();
    // No cards are given at first, so the meld is only named. It must not be crossed out yet,
    // although nothing has marked it as the winner here.
    PlayerBalloonData meld{.playerPos = 2, .announce = protocol::SEQUENCE_OF_THREE_NINE};
    say(PlayerSitEvent::ANNOUNCE_CARDS, meld);
    EXPECT_TRUE(app().shows("Tierce"));
    EXPECT_FALSE(app().shows("announcement_loser"));

    // The added card keeps its default values, which the balloon draws as the seven of hearts.
    meld.announceCards.resize(1);
    for (const bool wins : {false, true}) {
        // Lets the balloon before this one run out; otherwise the new one would wait its turn
        // behind it.
        app().advance(5s);
        meld.announceWinner = wins;
        say(PlayerSitEvent::ANNOUNCE_CARDS, meld);
        EXPECT_TRUE(app().shows("announcement_minicard_hearts_7"));
        EXPECT_EQ(app().shows("announcement_loser"), !wins);
    }
}

TEST_F(TableTest, TheSeatsKeepClearOfTheHintPanelAndTheBalloonsOfOneMomentOfOneAnother) {
    for (const char* screen : {"360x640", "480x800", "720x1280", "1536x2048", "600x1000"}) {
        SCOPED_TRACE(screen);
        launch({.device = deviceWithScreen(screen)});
        TablePlayer sized(app());
        sized.startGame(protocol::CLASSIC);
        ASSERT_TRUE(sized.playUntil(Decision::CARD));
        app().advance(5s);

        const Rect tips = boundsOf(TableView::REGULAR_TIPS);
        for (const PlayerView* seat : app().findAll<PlayerView>()) {
            EXPECT_FALSE(tips.intersects(app().screenBounds(*seat)))
                << static_cast<int>(seat->orientation());
        }
        // Every seat shows the longest of melds at once, as when they are declared.
        for (int seat = 0; seat < 4; ++seat) {
            // Five cards downwards from the ace, in a suit of the seat's own. Even seats win and
            // odd seats lose, so both looks of the balloon take part in the comparison.
            std::vector<protocol::Card> run(5);
            for (int index = 0; index < 5; ++index) {
                run[index].set_suit(seat);
                run[index].set_rank(protocol::ACE - index);
            }
            say(PlayerSitEvent::ANNOUNCE_CARDS, {.playerPos = seat,
                                                 .announce = protocol::SEQUENCE_OF_FIVE_ACE,
                                                 .announceCards = run,
                                                 .announceWinner = seat % 2 == 0});
        }
        const auto balloons = app().findAll<PlayerBalloonDisplay>();
        // Without four balloons the loops below would compare too little and still pass. Four give
        // six pairs, each compared once.
        ASSERT_EQ(balloons.size(), 4U);
        for (std::size_t one = 0; one < balloons.size(); ++one) {
            for (std::size_t other = one + 1; other < balloons.size(); ++other) {
                EXPECT_FALSE(app()
                                 .screenBounds(*balloons[one])
                                 .intersects(app().screenBounds(*balloons[other])))
                    << one << " and " << other;
            }
        }
    }
}

TEST_F(TableTest, TheHintPanelFollowsTheContractAndFoldsAtATap) {
    playToTheFirstCard();
    app().tap("game_cardTips_regular");
    EXPECT_TRUE(UserPreferences::gameHintMinimized());
    // The panel was folded by the tap above and must stay folded when the contract changes; only
    // its button opens it again.
    bringContractIntoPlay(0);
    EXPECT_FALSE(app().shows("game_cardTips_trump_spades"));
    app().tap("game_cardTips_btn");
    EXPECT_TRUE(app().shows("game_cardTips_trump_spades"));

    bringContractIntoPlay(0, true, false);
    EXPECT_TRUE(app().shows("game_cardTips_ta"));
    EXPECT_FALSE(app().shows("game_cardTips_trump_spades"));
    // The tap on the no-trump hint folds the panel and the button unfolds it. Spades is still
    // stored as the trump suit, so its hint would appear if the flag were ignored.
    bringContractIntoPlay(0, false, true);
    app().tap("game_cardTips_sa");
    app().tap("game_cardTips_btn");
    EXPECT_FALSE(app().shows("game_cardTips_trump_spades"));

    // The end of the match brings back the hint without a trump and clears the marks of the
    // contract just set, its value of 250 included.
    app().bus().dispatch(TableEvent::END_MATCH);
    EXPECT_TRUE(app().shows("game_cardTips_regular"));
    for (const char* mark : {"game_dealer", "game_suitDisplay_blue", "250", "game_timer_bkg"}) {
        EXPECT_FALSE(app().shows(mark)) << mark;
    }
}

TEST_F(TableTest, TheContractStandsBesideItsTrumpAndOnTheScreenAtEverySeat) {
    for (const char* screen : {"1080x1920", "1536x2048"}) {
        launch({.device = deviceWithScreen(screen)});
        playToTheFirstCard();
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(fmt::format("seat {} at {}", seat, screen));
            bringContractIntoPlay(seat);
            const Rect tag = boundsOf("game_contractValeu_bkg");
            // Partners sit two seats apart, so the parity of the seat gives the team: 0 and 2 are
            // blue, 1 and 3 red.
            const Rect trump =
                boundsOf(seat % 2 == 0 ? "game_suitDisplay_blue" : "game_suitDisplay_red");
            EXPECT_FALSE(
                app().shows(seat % 2 == 0 ? "game_suitDisplay_red" : "game_suitDisplay_blue"));
            EXPECT_TRUE(platform::Display::current().nativeLayer().area().contains(tag));
            // The tag may touch the trump's disc or stand a hair away from it, and may overlap its
            // rim, but it must not cover the centre.
            EXPECT_TRUE(tag.intersects(trump.inflated(1)));
            EXPECT_FALSE(tag.contains(trump.centre()));
        }
    }
}

// The chip and the trump's disc are round, so they are measured as circles.
TEST_F(TableTest, ThePlayersDealerChipKeepsClearOfTheTrumpTheContractAndTheHand) {
    for (const char* screen : {"480x800", "720x1280", "1080x1920", "1536x2048"}) {
        SCOPED_TRACE(screen);
        launch({.device = deviceWithScreen(screen)});
        playToTheFirstCard();
        const int me = app().bean<PlayerPos>().myPosition;
        // Dealer and contract are both put at the player's own seat, where chip, disc, tag and
        // hand compete for the same space.
        app().bean<GameData>().dealerIndex = me;
        app().bus().dispatch(TableEvent::UPDATE_TABLE);
        bringContractIntoPlay(me);

        const Rect chip = boundsOf("game_dealer");
        const Rect disc = boundsOf(me % 2 == 0 ? "game_suitDisplay_blue" : "game_suitDisplay_red");
        const Point apart = chip.centre() - disc.centre();
        // One point of the layout turned into screen pixels, since all the rectangles compared
        // here are in screen coordinates.
        const double room = BaseView::points(1) * platform::Display::current().stage().contentScale;
        // The gap between two circles is the distance of their centres less both radii: widths of
        // 40 and 30 with centres 40 apart leave 40 - 35 = 5.
        EXPECT_GE(std::hypot(apart.x, apart.y) - (chip.width + disc.width) / 2, room);
        EXPECT_FALSE(chip.inflated(room).intersects(boundsOf("game_contractValeu_bkg")));
        for (const auto& card : app().find<CardDeckView>()->bottomPlayerCards()) {
            EXPECT_FALSE(chip.inflated(room).intersects(app().screenBounds(*card)));
        }
    }
}

TEST_F(TableTest, TheTurnNoticeOpensThePopupOfThePhaseForThePlayerAlone) {
    player.startGame(protocol::COINCHE);
    ASSERT_EQ(player.waitForDecision(), Decision::BID);
    GameData& game = app().bean<GameData>();
    // The open bid is turned into a contract that has been coinched, so the same event must now
    // open the popup for the answer instead of the one for bidding.
    game.contractPlayers = {0, 2};
    game.contractValue = 80;
    game.trumpSuit = protocol::HEARTS;
    game.coinche = true;
    app().bus().dispatch(TableEvent::ADD_GAME_POPUP);
    EXPECT_EQ(player.pendingDecision(), Decision::COINCHE_ANSWER);

    game.currentPlayerIndex = 3;
    app().bus().dispatch(TableEvent::ADD_GAME_POPUP);
    EXPECT_EQ(player.pendingDecision(), std::nullopt);
}

TEST_F(TableTest, TheTwentiethCardAsksForOneAdvertisementAtThePlayersNextTurn) {
    int asked = 0;
    const auto listener =
        app().bus().on(ScreenNavigationEvent::SUSPEND_APP_BANNER_FULLSCREEN, [&asked] { ++asked; });
    // Two short of the limit, so the first card below brings no request and the second reaches the
    // limit, which sets the count back to 0.
    UserPreferences::updateNumInteractions(UserPreferences::MAX_USER_INTERACTIONS - 2);
    playToTheFirstCard();
    // Stops as soon as the next decision is pending, so that the 499ms and 1ms below are measured
    // from the start of the turn.
    const auto playToTheNextTurn = [this] {
        player.decide();
        app().advanceUntil([this] { return player.pendingDecision().has_value(); });
    };
    playToTheNextTurn();
    app().advance(1s);
    EXPECT_EQ(asked, 0);

    playToTheNextTurn();
    EXPECT_EQ(UserPreferences::numSingleInteractions(), 0);
    app().advance(499ms);
    EXPECT_EQ(asked, 0);
    app().advance(1ms);
    EXPECT_EQ(asked, 1);

    // The count has started again, so one more card must not ask a second time.
    playToTheNextTurn();
    app().advance(1s);
    EXPECT_EQ(asked, 1);
}

TEST_F(TableTest, MovingTheTableDownLeavesThePlayersSeatAndHandInPlace) {
    playToTheFirstCard();
    auto& table = app().bean<TableMediator>();
    auto& deck = *app().find<CardDeckView>();
    const auto heights = [&] {
        // In order: the player's seat, the first card of the hand, another player's seat and the
        // dealer's place. Only the third is expected to move by 20.
        return std::vector{app().get("Vous").boundsIn(nullptr).y,
                           deck.bottomPlayerCards().front()->boundsIn(nullptr).y,
                           app().get("Robot 2").boundsIn(nullptr).y, table.dealerPosition().y};
    };
    auto expected = heights();
    expected[2] += 20;

    table.moveTableView(20);
    // Laying the hand out again after the move shows that its resting place, and not just its
    // present position, has stayed the same.
    deck.expandCards();
    app().advance(1s);
    EXPECT_THAT(heights(), testing::Pointwise(testing::DoubleNear(1e-6), expected));
}

} // namespace
} // namespace belote
