/*
 * Checks how a deal's card points, belotes and melds become the score of each team, and how
 * finished deals add up to a game. Some tests hand the three kinds of points straight to
 * getFinalScores; others fill in the records of a finished deal and file it through MatchHelper,
 * which also covers the choice of the winning meld and the points held over after a draw. Seats 0
 * and 2 form team 0, seats 1 and 3 team 1, and in a result both partners carry their team's full
 * score.
 */
#include "engine/MatchScoreHelper.h"
#include "engine/Tables.h"

namespace gameState {
namespace {

using namespace MatchScoreHelper;

Scores teams(int team0, int team1) {
    return {{team0, team1, team0, team1}};
}

Match takenBySeat1() {
    Match match = dealtMatch(BeloteVariant::CLASSIC_ANNOUNCE);
    // The taker is the acting seat, so the turn must be set before trump is chosen.
    match.actionPos = Seat(1);
    MatchHelper::playerChoosedTrump(match, CardSuit::HEARTS);
    return match;
}

// Cards, belote and melds are given per seat, and seats not mentioned have 0. The result is given
// per team through teams().
struct Deal {
    const char* name;
    Scores cards;
    Scores belote;
    Scores melds;
    Scores result;
};

void expectResults(const Match& match, const std::vector<Deal>& deals) {
    for (const Deal& deal : deals) {
        EXPECT_EQ(getFinalScores(deal.cards, deal.belote, deal.melds, match).values,
                  deal.result.values)
            << deal.name;
    }
}

// Team 1 is the taker. In "made" it has 70 + 52 card points, 20 for the belote and 50 for the
// meld, 192 in all. When it fails, the defenders get 162 and the melds of both sides, but the
// belote stays with the side that held it. A draw gives the taker nothing.
TEST(Scoring, Classic) {
    const Scores belote{{0, 0, 0, 20}};
    expectResults(takenBySeat1(),
                  {{"made", {{30, 70, 10, 52}}, belote, {{0, 50}}, teams(40, 192)},
                   {"failed", {{102, 60}}, belote, {{50, 0}}, teams(212, 20)},
                   {"failed with a meld", {{142, 20}}, {}, {{0, 50}}, teams(212, 0)},
                   {"drawn", {{81, 81}}, {}, {}, teams(81, 0)}});
}

TEST(Scoring, Coinche) {
    Match match = dealtMatch(BeloteVariant::COINCHE);
    match.actionPos = Seat(2);
    MatchHelper::updateContract({.contractValue = 110, .trumpSuit = CardSuit::SPADES}, match);
    // A contract made adds its value to the points: 110 + 110 = 220.
    expectResults(match, {{"made exactly", {{110, 52}}, {}, {}, teams(220, 52)}});

    match.matchConfiguration.coinchePlayerPos = Seat(1);
    const Scores belote{{0, 0, 20, 0}};
    // A coinche doubles the contract to 220. "made" gives 98 + 20 + 20 + 220 = 358. A failure
    // gives the defenders 162 + 220 = 382, and unlike in Classic the melds of the failed side go
    // to nobody. Losing every trick costs 250 more, 632.
    expectResults(match, {{"made", {{98, 64}}, belote, {{20, 0}}, teams(358, 64)},
                          {"failed", {{70, 92}}, {}, {}, teams(0, 382)},
                          {"melds are lost", {{50, 112}}, belote, {{20, 0}}, teams(20, 382)},
                          {"failed without a trick", {{0, 252}}, {}, {}, teams(0, 632)}});

    match.matchConfiguration.setSurcoinchePlayerPos(Seat(2));
    // The surcoinche makes it four times the contract: 162 + 440 = 602.
    expectResults(match, {{"surcoinched", {{70, 92}}, {}, {}, teams(0, 602)}});
}

Match coinchedBySeat1() {
    Match match = dealtMatch(BeloteVariant::COINCHE);
    // The turn is set before each call, because a call counts for the acting seat: seat 2 bids and
    // seat 1 coinches.
    match.actionPos = Seat(2);
    MatchHelper::updateContract({.contractValue = 110, .trumpSuit = CardSuit::SPADES}, match);
    match.actionPos = Seat(1);
    MatchHelper::updateContract({.coinche = true}, match);
    return match;
}

/// A deal as its records hold it when it ends: what each seat won in its tricks, with the 10 of
/// the last trick, the belotes played and the melds declared.
struct Records {
    const char* name;
    Scores cardPoints;
    Seat lastTrick;
    std::vector<Seat> belotes;
    std::vector<std::tuple<Seat, AnnounceMeld, const char*>> melds;
    Scores result;
    // The points held over for the next deal when this one is drawn, otherwise 0.
    int drawBonus = 0;
};

// The maker is called anew for each deal, so no record or total carries over from the one before.
void expectFiled(Match (*makeMatch)(), const std::vector<Records>& deals) {
    for (const Records& deal : deals) {
        Match match = makeMatch();
        MatchScore& score = match.matchScore;
        for (const Seat seat : ALL_SEATS) {
            const bool last = seat == deal.lastTrick;
            // Each seat gets one trick to itself: the last one for lastTrick, and for the others
            // the round at the index of their seat number.
            const RoundType trick = last ? RoundType::ROUND_8 : TRICK_ROUNDS.at(seat.number());
            // Scoring adds the last trick's 10 itself, so it is taken off here. Seat 3's 52 points
            // are recorded as 42 in the eighth round.
            score.roundScores[trick][seat] =
                deal.cardPoints[seat] - (last ? MatchScore::BONUS_FINAL_ROUND : 0);
            score.roundWinners[trick] = seat;
        }
        score.beloteMelds = deal.belotes;
        for (const auto& [seat, meld, shown] : deal.melds) {
            addAnnounceMeld(meld, cards(shown), seat, match);
        }
        MatchHelper::updateMatchScoreAndHistory(match);

        const MatchScore& filed = match.matchHistory.scoreHistory.at(0);
        EXPECT_EQ(filed.accumulatedScoreByPosition.values, deal.result.values) << deal.name;
        EXPECT_EQ(match.matchHistory.accumulatedScoreByPosition, deal.result) << deal.name;
        EXPECT_EQ(filed.drawBonusForNextMatch, deal.drawBonus) << deal.name;
    }
}

TEST(Scoring, DealsFiledFromTheirTricksBelotesAndMelds) {
    using enum AnnounceMeld::Kind;
    expectFiled(takenBySeat1, {{"four cards beat three",
                                {{30, 70, 10, 52}},
                                Seat(3),
                                {Seat(3)},
                                {{Seat(0), SEQUENCE_OF_THREE_ACE, "Qs Ks As"},
                                 {Seat(1), SEQUENCE_OF_FOUR_KING, "Tc Jc Qc Kc"}},
                                teams(40, 192)},
                               {"failed, with the better meld among the defenders",
                                {{102, 0, 0, 60}},
                                Seat(3),
                                {Seat(3)},
                                {{Seat(0), SEQUENCE_OF_FOUR_KING, "Ts Js Qs Ks"},
                                 {Seat(1), SEQUENCE_OF_THREE_KING, "Jc Qc Kc"}},
                                teams(212, 20)},
                               {"drawn", {{81, 0, 0, 81}}, Seat(3), {}, {}, teams(81, 0), 81}});
    // In the last deal team 0 has 61 + 20 + 20 = 101, which misses the 110 but equals the
    // defenders' 101. The failure is scored as usual, and 101 is held over as well.
    expectFiled(coinchedBySeat1, {{"made and coinched",
                                   {{0, 64, 98, 0}},
                                   Seat(2),
                                   {Seat(2)},
                                   {{Seat(0), SEQUENCE_OF_THREE_JACK, "9h Th Jh"}},
                                   teams(358, 64)},
                                  {"failed", {{70, 92, 0, 0}}, Seat(0), {}, {}, teams(0, 382)},
                                  {"failed, and drawn all the same",
                                   {{61, 101, 0, 0}},
                                   Seat(0),
                                   {Seat(0)},
                                   {{Seat(2), SEQUENCE_OF_THREE_JACK, "9h Th Jh"}},
                                   teams(20, 382),
                                   101}});
}

/// Files a deal in which seat 0 takes the last trick, and seat 1 the points that seat 0 does not.
void fileDeal(Match& match, int team0Points) {
    match.matchScore = {};
    // The points of a trick go to its winner, whichever seat's place they are recorded in. For 81,
    // the seventh round holds 81 for seat 1, and the eighth holds 71, to which the last 10 is
    // added for seat 0.
    match.matchScore.roundScores = {{RoundType::ROUND_7, {{162 - team0Points}}},
                                    {RoundType::ROUND_8, {{team0Points - 10}}}};
    match.matchScore.roundWinners = {{RoundType::ROUND_7, Seat(1)}, {RoundType::ROUND_8, Seat(0)}};
    MatchHelper::updateMatchScoreAndHistory(match);
}

// The first deal is drawn, which holds back 81. Team 1 wins the second with 100 and collects them
// for 181; the third, with the same cards, brings it 100 again.
TEST(Scoring, ADrawGoesToTheWinnerOfTheNextDealOnly) {
    Match match = takenBySeat1();
    for (const int team0Points : {81, 62, 62}) {
        fileDeal(match, team0Points);
    }
    const auto& deals = match.matchHistory.scoreHistory;
    EXPECT_EQ(deals.at(0).accumulatedScoreByPosition, teams(81, 0));
    EXPECT_EQ(deals.at(1).accumulatedScoreByPosition, teams(62, 181));
    EXPECT_EQ(deals.at(2).accumulatedScoreByPosition, teams(62, 100));
    EXPECT_EQ(match.matchHistory.accumulatedScoreByPosition, teams(205, 281));
}

TEST(Scoring, TheGameEndsAtExactlyTheTarget) {
    Match match = takenBySeat1();
    match.matchHistory.accumulatedScoreByPosition = teams(699, 699);
    MatchHelper::closeDeal(false, match);
    EXPECT_EQ(match.currentRound, RoundType::WAITING);

    match.matchHistory.accumulatedScoreByPosition = teams(0, 700);
    MatchHelper::closeDeal(false, match);
    EXPECT_EQ(match.currentRound, RoundType::END_BELOTE_MATCH);
}

// In all trump the trick is worth 14 + 9 + 6 + 5 = 34, which goes to seat 0. Counting the same
// round twice is an error, while a seat entered twice for belote is counted once, so seats 1 and 3
// have 20 each.
TEST(Scoring, ATrickAndASeatsBeloteCountOnce) {
    Match match = matchInTrick(Trump::ALL, "Js 9s As Ts", "");
    MatchHelper::updateMatchScore(match);
    EXPECT_THAT([&] { MatchHelper::updateMatchScore(match); }, failsWith("já consta"));
    EXPECT_EQ(getScoresFromCards(match), (Scores{{34, 0, 0, 0}}));

    match.matchScore.beloteMelds = {Seat(1), Seat(1), Seat(3)};
    EXPECT_EQ(getScoresFromBeloteRebelote(match), teams(0, 20));
}

} // namespace
} // namespace gameState
