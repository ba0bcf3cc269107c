/*
 * Checks the bot's three decisions, which are taking trump, choosing a card and bidding, with
 * tables of hands. Each row builds a fresh match, puts the bot at seat 0 with seat 2 as its
 * partner, and asks the helper for its choice. Many rows differ from a neighbour in one detail, so
 * that the detail alone explains the other result.
 */
#include "engine/BotHelper.h"

#include "engine/HandEvaluator.h"
#include "engine/Tables.h"

namespace gameState {
namespace {

using enum CardSuit;

TEST(BotHelper, TakingTrumpInEitherRound) {
    // Two pairs show what tips the choice. With the jack turned, 9h 7h refuses but 9h Qh takes.
    // With Jh 9h 7h in hand, hearts are named when the turned card is an ace but not when it is an
    // eight, so the turned card counts even when another suit becomes trump.
    const struct {
        const char* turned;
        const char* hand;
        bool takesCard;
        std::optional<CardSuit> namesSuit;
    } cases[] = {
        {"Jh", "9h 7h 7c 8c 7d", false, {}},       {"Jh", "9h Qh 7c 8c 7d", true, {}},
        {"Kh", "7h 8h Qh 7c 8c", true, {}},        {"Kh", "Qh Ah 7c 8c 7d", false, {}},
        {"As", "Jh 9h 7h 7c 7d", false, HEARTS},   {"8s", "Jh 9h 7h 7c 7d", false, {}},
        {"8s", "7d 8d Qd Kd 7c", false, DIAMONDS},
    };
    for (const auto& [turned, hand, takesCard, namesSuit] : cases) {
        Match match = dealtMatch(BeloteVariant::CLASSIC);
        match.deck[Match::TURNED_CARD_INDEX] = card(turned);
        setHand(match, 0, hand);
        EXPECT_EQ(BotHelper::shouldChooseTrumpCard(match), takesCard) << turned << ' ' << hand;
        EXPECT_EQ(BotHelper::shouldChooseTrumpSuit(match), std::nullopt) << "in the first round";
        // Each question has an answer in one round only: the turned card in the first, a suit in
        // the second. Both are asked in both rounds.
        MatchHelper::moveToNextRound(match);
        EXPECT_EQ(BotHelper::shouldChooseTrumpSuit(match), namesSuit) << turned << ' ' << hand;
        EXPECT_FALSE(BotHelper::shouldChooseTrumpCard(match)) << "in the second round";
    }
}

TEST(BotHelper, ChoosingACard) {
    // The trick holds the cards played before seat 0, and play goes on to seats 3, 2 and 1. The
    // hands of the others matter. The jack is led while seat 1 holds the nine, but not when the
    // partner does. The ace of spades is played when seat 3 must follow with 8s, and kept when
    // that seat has only 7h and will trump.
    const struct {
        const char* rule;
        Trump trump;
        const char* trick;
        PerSeat<const char*> hands;
        const char* chosen;
        const char* earlierTrick = "";
    } cases[] = {
        {"spares the jack when last", Trump::HEARTS, "7s As 8s", {{"Jh Qh 7c", "", "", ""}}, "Qh"},
        {"leads the master trump", Trump::HEARTS, "", {{"Jh 7c", "9h", "7d", "8d"}}, "Jh"},
        {"not over its partner", Trump::HEARTS, "", {{"Jh 7c", "7d", "9h", "8d"}}, "7c"},
        {"an eight is no master", Trump::HEARTS, "", {{"8h 7c", "7h", "Ac", "8d"}}, "7c"},
        {"leads the last trumps", Trump::HEARTS, "", {{"7h Qh Ac", "7c", "7d", "8d"}}, "Qh"},
        {"leads a fresh ace", Trump::HEARTS, "", {{"Ad Ac 7s", "7h", "7d", "8d"}}, "Ac"},
        {"not one of a suit seen",
         Trump::HEARTS,
         "",
         {{"Ad Ac 7s", "7h", "7d", "8d"}},
         "Ad",
         "8s 7c"},
        {"any master once trumps are out", Trump::HEARTS, "", {{"Ad Kc", "7c", "8c", "7d"}}, "Kc"},
        {"plain points in all trump, over an ace",
         Trump::ALL,
         "",
         {{"Jh Jc Ac 7d", "Th", "Tc", "8d"}},
         "7d"},
        {"a nine is no sure winner", Trump::NONE, "8s", {{"9s 7s", "", "7d", "8d"}}, "7s"},
        {"takes a safe trick", Trump::HEARTS, "Ks", {{"As 7s", "", "Ts 7h", "8s"}}, "As"},
        {"ducks a trick to be trumped", Trump::HEARTS, "Ks", {{"As 7s", "", "Ts", "7h"}}, "7s"},
    };
    for (const auto& [rule, trump, trick, hands, chosen, earlierTrick] : cases) {
        Match match = matchInTrick(trump, trick, "");
        for (const Seat seat : ALL_SEATS) {
            setHand(match, seat.number(), hands[seat]);
        }
        // Suits in this trick count as seen: after 8s 7c the ace of clubs is no longer fresh, and
        // the bot leads the ace of diamonds.
        match.matchScore.roundCards[RoundType::ROUND_1] = cards(earlierTrick);
        // Needs the hands and the trick in place, because the bot may only choose among the cards
        // that the rules allow.
        const CardList allowed = HandEvaluator::getAllowedCardsForPlayer(match);
        EXPECT_EQ(BotHelper::getBestCardFromAllowedCards(allowed, match), card(chosen)) << rule;
    }
}

TEST(BotHelper, Bidding) {
    using Calls = std::vector<std::pair<int, ContractCall>>;
    const Calls partner80{{2, {80, SPADES}}};
    // Three refusals use the hand that bids 210 in the first row, so it is the earlier calls that
    // silence the bot. Support is added to the partner's value: 80 + 30 = 110, while the same hand
    // over 380 would reach 410 and stays silent. A hand worth 100 opens, but does not bid over a
    // standing 100.
    const struct {
        const char* rule;
        Calls earlier;
        const char* hand;
        std::optional<std::pair<int, CardSuit>> bid;
    } cases[] = {
        {"140 and a square", {}, "Jh 9h Ah Ac Ad As 7c 8d", {{210, HEARTS}}},
        {"capot; five in a row add nothing", {}, "7c 8c 9c Tc Jc Qc Kc Ac", {{250, CLUBS}}},
        {"the lower of two suits", {}, "Js 9s 7s Jc 9c 7c Ah 7d", {{90, CLUBS}}},
        {"a weak hand", {}, "7h 9h Jc Qc 8d Kd 7s As", {}},
        {"a belote adds 10", {}, "7h 8h Th Qh Kh Ac 7d 9s", {{100, HEARTS}}},
        {"not above the standing bid", {{1, {100, CLUBS}}}, "7h 8h Th Qh Kh Ac 7d 9s", {}},
        {"a run in any suit adds 20",
         {{1, {100, CLUBS}}},
         "7h 8h Th Qh Kh Qc Kc Ac",
         {{110, HEARTS}}},
        {"support by 30", partner80, "Js As Ah 7h 7c 9c 7d 9d", {{110, SPADES}}},
        {"support by 20", partner80, "Js 7s Ah 7h 7c 9c 7d 9d", {{100, SPADES}}},
        {"support by 10", partner80, "7s As Ah 7h 7c 9c 7d 9d", {{90, SPADES}}},
        {"no suit of its own after the partner's",
         {{2, {80, SPADES}}, {1, {120, CLUBS}}},
         "Js 7h 8h Th Jh Kh 7d 9d",
         {}},
        {"410 is off the ladder", {{2, {380, SPADES}}}, "Js As Ah 7h 7c 9c 7d 9d", {}},
        {"all trump gets no support", {{2, {80, {}, true}}}, "Jh 9h Ah Ac Ad As 7c 8d", {}},
        {"bids once", {{0, {80, HEARTS}}, {3, {90, CLUBS}}}, "Jh 9h Ah Ac Ad As 7c 8d", {}},
        {"silent after a coinche",
         {{3, {80, CLUBS}}, {2, {.coinche = true}}},
         "Jh 9h Ah Ac Ad As 7c 8d",
         {}},
    };
    for (const auto& [rule, earlier, hand, bid] : cases) {
        Match match = dealtMatch(BeloteVariant::COINCHE);
        for (const auto& [seat, call] : earlier) {
            // A call is credited to the seat whose turn it is, so the seat must be set before each
            // one.
            match.actionPos = Seat(seat);
            MatchHelper::updateContract(call, match);
        }
        match.actionPos = Seat(0);
        setHand(match, 0, hand);

        // The call also writes the bid into the match, which is why the value and suit are read
        // from there afterwards.
        ASSERT_EQ(BotHelper::chooseContract(match.actingPlayer(), match), bid.has_value()) << rule;
        if (bid) {
            EXPECT_EQ(match.matchConfiguration.contractValue, bid->first) << rule;
            EXPECT_EQ(match.matchConfiguration.trumpSuit(), bid->second) << rule;
        }
    }
}

} // namespace
} // namespace gameState
