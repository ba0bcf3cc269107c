/*
 * Checks the rules of single tricks and of melds with tables of short card texts. A row is laid
 * out as a match, a trick or a hand, goes through HandEvaluator, MatchHelper or AnnounceMeld, and
 * the answer is compared with the row's expected value. Play passes from a seat to the next lower
 * number, and tricks are laid out to end just before seat 0, so the seat behind a card follows
 * from its place and from the number of cards.
 */
#include "engine/HandEvaluator.h"
#include "engine/Tables.h"

namespace gameState {
namespace {

// Seat 0 is to play and seat 2 is its partner. In "As 9h" seat 2 led and the opponent at seat 1
// holds the trick. In "As 7h 8s" seat 3 led and the partner's 7h is winning, so a hand without
// spades may play anything.
TEST(PlayRules, AllowedCards) {
    const struct {
        const char* rule;
        Trump trump;
        const char* trick;
        const char* hand;
        const char* allowed;
    } cases[] = {
        {"lead anything", Trump::HEARTS, "", "Jh 7s", "Jh 7s"},
        {"follow, even when trumped", Trump::HEARTS, "As 7h", "Jh 7s Ks", "7s Ks"},
        {"free when the partner wins", Trump::HEARTS, "As 7h 8s", "Jh 7c", "Jh 7c"},
        {"trump when void", Trump::HEARTS, "As", "Jh 7h 7c", "Jh 7h"},
        {"discard without a trump", Trump::HEARTS, "As", "7c Ad", "7c Ad"},
        {"overtrump", Trump::HEARTS, "As 9h", "Jh Qh 7c", "Jh"},
        {"the eight overtrumps the seven", Trump::HEARTS, "As 7h", "8h 7c", "8h"},
        {"undertrump", Trump::HEARTS, "As 9h", "Qh 7h 7c", "Qh 7h"},
        {"rise over the partner in trump", Trump::HEARTS, "Ah 7h", "9h Th 7s", "9h"},
        {"no need to rise in all trump", Trump::ALL, "9s", "Js 7s Ah", "Js 7s"},
        {"free when void in no trump", Trump::NONE, "7s Ad", "Jh 7c", "Jh 7c"},
    };
    for (const auto& [rule, trump, trick, hand, allowed] : cases) {
        EXPECT_EQ(HandEvaluator::getAllowedCardsForPlayer(matchInTrick(trump, trick, hand)),
                  cards(allowed))
            << rule;
    }
}

// Seat 0 leads, then seats 3, 2 and 1 play, while the points are listed by seat number. "As 9s Jh
// Ts" in all trump gives 6, 5, 14 and 9; seat 3 wins with the nine, because the jack is not of the
// suit led.
TEST(PlayRules, WinnerAndPointsOfATrickLedBySeat0) {
    const struct {
        Trump trump;
        const char* trick;
        int winner;
        Scores points;
    } cases[] = {
        {Trump::HEARTS, "As Ah Jh 9h", 2, {{11, 14, 20, 11}}},
        {Trump::HEARTS, "7s Ac Ad 8s", 1, {{0, 0, 11, 11}}},
        {Trump::NONE, "7s Ah Ad Tc", 0, {{0, 10, 19, 19}}},
        {Trump::ALL, "As 9s Jh Ts", 3, {{6, 5, 14, 9}}},
    };
    for (const auto& [trump, text, winner, points] : cases) {
        const MatchConfiguration config = matchInTrick(trump, "", "").matchConfiguration;
        const Trick trick = trickBeforeSeat0(text);
        EXPECT_EQ(HandEvaluator::getWinnerFromTableCards(config, trick), Seat(winner)) << text;
        EXPECT_EQ(HandEvaluator::getScoreFromTableCards(BeloteVariant::COINCHE, config, trick),
                  points)
            << text;
    }
    EXPECT_THAT([] { (void)HandEvaluator::getScoreFromTableCards(BeloteVariant::CONTREE, {}, {}); },
                failsWith("Apenas CLASSIC"));
}

TEST(PlayRules, BeloteThenRebeloteInEveryTrumpSuit) {
    const auto announces = [](Trump trump) {
        Match match = matchInTrick(trump, "", "Qh Ks Kc Kh Qs");
        std::string heard;
        // The loop walks a copy, so nothing that playing does to the hand can disturb the
        // iteration.
        for (const Card played : CardList(match.actingPlayer().cards)) {
            MatchHelper::playCard(played, match);
            const auto meld = MatchHelper::announceBelote(played, match);
            // One letter per card played. In all trump the hand gives "BB-RR": Qh and Ks each open
            // a pair, Kc has no queen beside it, and Kh and Qs complete the pairs.
            heard += !meld ? '-' : meld == BeloteMeld::BELOTE ? 'B' : 'R';
        }
        return heard;
    };
    EXPECT_EQ(announces(Trump::HEARTS), "B--R-");
    EXPECT_EQ(announces(Trump::ALL), "BB-RR");
    EXPECT_EQ(announces(Trump::NONE), "-----");
}

// An empty trump means that no single suit is trump, which changes the value of a square: four
// jacks give 200 with hearts as trump and 100 without. The run from 7d to Qd has six cards, of
// which the five highest count, so 7d is not shown. Between two equal runs the one in trump is
// taken.
TEST(Melds, TheBestMeldOfAHandAndItsCards) {
    using enum AnnounceMeld::Kind;
    using enum CardSuit;
    const struct {
        const char* hand;
        std::optional<CardSuit> trump;
        AnnounceMeld meld;
        int points;
        const char* shown;
    } cases[] = {
        {"Js Jd Jc Jh 7h 8h 9h Th", HEARTS, SQUARE_OF_JACKS, 200, "Jh Jc Jd Js"},
        {"Js Jd Jc Jh 7h 8h 9h Th", {}, SQUARE_OF_JACKS_NO_TRUMP, 100, "Jh Jc Jd Js"},
        {"9h 9c 9d 9s Ah Ac Ad As", CLUBS, SQUARE_OF_NINES, 150, "9h 9c 9d 9s"},
        {"9h 9c 9d 9s Ah Ac Ad As", {}, SQUARE_OF_ACES_NO_TRUMP, 200, "Ah Ac Ad As"},
        {"Th Tc Td Ts Kh Kc Kd Ks", {}, SQUARE_OF_TENS_NO_TRUMP, 150, "Th Tc Td Ts"},
        {"Qd Jd Td 9d 8d 7d As Ah", CLUBS, SEQUENCE_OF_FIVE_QUEEN, 100, "8d 9d Td Jd Qd"},
        {"7s 8s 9s 7h 8h 9h Ac Ad", CLUBS, SEQUENCE_OF_THREE_NINE, 20, "7h 8h 9h"},
        {"7s 8s 9s 7h 8h 9h Ac Ad", SPADES, SEQUENCE_OF_THREE_NINE, 20, "7s 8s 9s"},
    };
    for (const auto& [hand, trump, meld, points, shown] : cases) {
        EXPECT_EQ(AnnounceMeld::getAvailableMeld(cards(hand), trump), meld) << hand;
        EXPECT_EQ(meld.points(), points) << hand;
        EXPECT_EQ(AnnounceMeld::getCardsFromMeld(cards(hand), meld, trump), cards(shown));
    }
    EXPECT_FALSE(AnnounceMeld::getAvailableMeld(cards("7h 7c 7d 7s 8h 8c 8d 8s"), HEARTS));
    // These cards form a run, so the failure comes from the size of the hand.
    EXPECT_THAT([] { (void)AnnounceMeld::getAvailableMeld(cards("7h 8h 9h"), {}); },
                failsWith("nao possui as 8 cartas"));
}

// Winners are listed with the deciding seat first, followed by its partner if that seat declared
// too. Between melds of equal length the top card decides, then trump; if the tie remains, as with
// two runs up to the king outside hearts, nobody scores.
TEST(Melds, WhoScoresWithHeartsAsTrump) {
    const struct {
        const char* rule;
        PerSeat<const char*> declared;
        std::vector<Seat> winners;
    } cases[] = {
        {"nothing declared", {{"", "", "", ""}}, {}},
        {"length beats points", {{"7s 8s 9s Ts Js", "Qh Qc Qd Qs", "", ""}}, {Seat(0)}},
        {"the partner scores too",
         {{"7s 8s 9s", "Qd Kd Ad", "7c 8c 9c Tc", ""}},
         {Seat(2), Seat(0)}},
        {"a tie", {{"Ts Js Qs Ks", "Td Jd Qd Kd", "", ""}}, {}},
        {"trump breaks a tie", {{"Ts Js Qs Ks", "Th Jh Qh Kh", "", ""}}, {Seat(1)}},
        {"so do partners", {{"Js Qs Ks", "Jd Qd Kd", "", "7c 8c 9c"}}, {Seat(3), Seat(1)}},
        {"a square's top card is its heart", {{"Jd Qd Kd Ad", "Ah Ac Ad As", "", ""}}, {Seat(1)}},
    };
    for (const auto& [rule, declared, winners] : cases) {
        MeldsBySeat melds;
        MeldCardsBySeat meldCards;
        for (const Seat seat : ALL_SEATS) {
            // A seat with an empty text must be missing from both maps, as it declared nothing.
            if (*declared[seat] != '\0') {
                melds.emplace(seat, AnnounceMeld::SEQUENCE_OF_THREE_NINE); // Only cards compare.
                meldCards[seat] = cards(declared[seat]);
            }
        }
        EXPECT_EQ(AnnounceMeld::getWinnerFromExistingMelds(melds, meldCards, CardSuit::HEARTS),
                  winners)
            << rule;
    }
    EXPECT_THAT(
        [] {
            (void)AnnounceMeld::getWinnerFromExistingMelds({}, {{Seat(2), cards("7h")}}, {});
        },
        failsWith("não consta em announceMelds: 2"));
}

} // namespace
} // namespace gameState
