/*
 * Turns recorded tricks, belotes and melds into the result of a deal and adds it to the game's
 * totals. During play, `updateWith` and `addAnnounceMeld` only collect facts by round or by seat.
 * At the end, three functions each build a table of points by seat, and `getFinalScores` sums
 * these by team and settles them by variant. The match score must be complete by then, with its
 * draw bonus set, because filing copies it into the history. The bonus for the current deal is
 * read back from the record filed before it.
 */
#include "engine/MatchScoreHelper.h"

#include "engine/BeloteMeld.h"
#include "engine/HandEvaluator.h"

#include <numeric>

namespace gameState::MatchScoreHelper {
namespace {

constexpr int DEAL_POINTS = 162;
// 162 + 90 = 252, the card points of a team that took all eight tricks.
constexpr int ALL_TRICKS_POINTS = DEAL_POINTS + MatchScore::BONUS_WON_ALL_ROUNDS;

/// What one team has made in the deal.
struct Tally {
    int cards;
    int belote;
    int melds;

    [[nodiscard]] int total() const { return cards + belote + melds; }
};

/// What the deal gives to the team that took or bid, and to the team that defended.
struct Outcome {
    int takers;
    int defenders;
};

/// The takers must make more than the defenders. If they make less, they keep only their belote;
/// if they make the same, their points wait for the next deal.
Outcome settleClassic(const Tally& takers, const Tally& defenders) {
    if (takers.total() < defenders.total()) {
        // With 70 in cards and a belote of 20 against 92, the takers have 90 and lose: they keep
        // 20, and the defenders get 92 + 70 = 162.
        return {takers.belote, defenders.total() + takers.cards + takers.melds};
    }
    if (takers.total() == defenders.total()) {
        // At 81 each the takers score 0 now; `checkAndAddDrawBonusForNextMatch` stores their 81
        // for the next deal.
        return {0, defenders.total()};
    }
    return {takers.total(), defenders.total()};
}

/// A coinche doubles the stake, a surcoinche doubles it again.
int getStake(const MatchConfiguration& config) {
    // The surcoinche is tested first because the coinche under it is still set. A bid of 100 is
    // worth 100, 200 or 400.
    const int factor = config.surcoinchePlayerPos() ? 4 : config.coinchePlayerPos ? 2 : 1;
    return config.contractValue.value() * factor;
}

/// The bidders win the stake if they make their bid. If they do not, they keep only their belote,
/// and the defenders get the stake and all the points of the deal.
Outcome settleCoinche(const Tally& bidders, const Tally& defenders,
                      const MatchConfiguration& config) {
    // Belote and melds help to make the bid. At 100 with a coinche, 110 against 52 gives the
    // bidders 110 + 200 = 310 and leaves the defenders 52.
    if (bidders.total() >= config.contractValue) {
        return {bidders.total() + getStake(config), defenders.total()};
    }
    const int allTricksBonus =
        defenders.cards == ALL_TRICKS_POINTS ? MatchScore::BONUS_WON_ALL_COINCHE_ROUNDS : 0;
    return {bidders.belote,
            DEAL_POINTS + allTricksBonus + defenders.belote + defenders.melds + getStake(config)};
}

/// The winner of a deal collects what a draw left behind.
Outcome withDrawBonus(Outcome outcome, int bonus) {
    // The comparison uses settled points, so in a classic draw the defenders, who have points
    // against 0, collect an older bonus.
    if (outcome.takers != outcome.defenders) {
        (outcome.takers > outcome.defenders ? outcome.takers : outcome.defenders) += bonus;
    }
    return outcome;
}

bool wonAllTricks(Seat seat, const MatchScore& score) {
    return std::ranges::all_of(TRICK_ROUNDS, [&](RoundType round) {
        const auto winner = score.getWinnerPosFromRound(round);
        // Counts for the team, so partners may share the tricks. A round without a recorded winner
        // makes it false.
        return winner && winner->isInTeamOf(seat);
    });
}

} // namespace

void updateWith(RoundType roundType, const Trick& tableCards, Match& match) {
    MatchScore& score = match.matchScore;
    // Recording a trick twice would overwrite its entry unnoticed, so it is treated as an error.
    if (score.roundScores.contains(roundType) || score.roundWinners.contains(roundType)) {
        throw EngineError(
            "Match informado já consta como contabilizado no controle de score/winners.");
    }
    const MatchConfiguration& config = match.matchConfiguration;
    const Scores points = HandEvaluator::getScoreFromTableCards(
        match.beloteMatchConfiguration.value().beloteVariant, config, tableCards);
    // Points and winner are both worked out before the first write, so an empty trick throws here
    // and leaves no half-filled round.
    const Seat winner = HandEvaluator::getWinnerFromTableCards(config, tableCards).value();
    score.roundScores[roundType] = points;
    score.roundWinners[roundType] = winner;
    score.roundCards[roundType] = cardsOf(tableCards);
}

void addAnnounceMeld(AnnounceMeld announceMeld, CardList announcePlayerCards, Seat playerPosition,
                     Match& match) {
    if (!match.hasAnnounces()) {
        throw EngineError("Impossível adicionar anúncios em um match diferente de "
                          "CLASSIC_WITH_ANNOUNCE e COINCHE.");
    }
    if (announcePlayerCards.empty()) {
        throw EngineError("Parâmetro 'null' ou vazio inválido para announcePlayerCards.");
    }
    // A second declaration by the same seat replaces the first in both maps, which keeps each meld
    // paired with its cards.
    match.matchScore.announceMelds.insert_or_assign(playerPosition, announceMeld);
    match.matchScore.announceCards[playerPosition] = std::move(announcePlayerCards);
}

Scores getScoresFromCards(const Match& match) {
    const MatchScore& score = match.matchScore;
    Scores won;
    for (const auto& [round, points] : score.roundScores) {
        // The seat that won the trick gets the points of all four cards, including those its
        // opponents played.
        won[score.roundWinners.at(round)] +=
            std::reduce(points.values.begin(), points.values.end());
    }
    // Without a recorded eighth trick neither bonus applies. A team that wins all eight gets 10 +
    // 90 on top of its cards, all booked on the last winner's seat.
    if (const auto lastWinner = score.getWinnerPosFromRound(RoundType::ROUND_8)) {
        won[*lastWinner] += MatchScore::BONUS_FINAL_ROUND;
        if (wonAllTricks(*lastWinner, score)) {
            won[*lastWinner] += MatchScore::BONUS_WON_ALL_ROUNDS;
        }
    }
    return won;
}

Scores getScoresFromBeloteRebelote(const Match& match) {
    // A seat scores one belote, however many it plays in all trump.
    Scores points;
    for (const Seat seat : match.matchScore.beloteMelds) {
        points[seat] = BeloteMeld::POINTS;
    }
    return points;
}

Scores getScoresFromAnnounces(const Match& match) {
    const MatchScore& score = match.matchScore;
    Scores points;
    if (match.hasAnnounces() && score.hasAnnounceMeld()) {
        // Points go just to the seats returned as winners; melds of the other seats add nothing.
        for (const Seat seat : AnnounceMeld::getWinnerFromExistingMelds(
                 score.announceMelds, score.announceCards, match.matchConfiguration.trumpSuit())) {
            points[seat] = score.announceMelds.at(seat).points();
        }
    }
    return points;
}

Scores getTotalScores(const Scores& cards, const Scores& belote, const Scores& announces) {
    Scores totals;
    for (const Seat seat : ALL_SEATS) {
        // Both partners receive the full team sum, so adding up all four seats would count
        // everything twice.
        totals[seat] = teamSum(cards, seat) + teamSum(belote, seat) + teamSum(announces, seat);
    }
    return totals;
}

Scores getFinalScores(const Scores& cards, const Scores& belote, const Scores& announces,
                      const Match& match) {
    const MatchConfiguration& config = match.matchConfiguration;
    const auto& team = match.isClassic() ? config.trumpPlayersPos : config.contractPlayersPos;
    // With no taker or bidder there is nothing to settle, and each team gets what it made.
    if (!team) {
        return getTotalScores(cards, belote, announces);
    }
    const auto tallyOf = [&](Seat seat) {
        return Tally{teamSum(cards, seat), teamSum(belote, seat), teamSum(announces, seat)};
    };
    const Tally takers = tallyOf(team->first);
    // Partners sit opposite each other, so the next seat belongs to the other team and stands for
    // it in the sums.
    const Tally defenders = tallyOf(team->first.next());
    const Outcome outcome =
        withDrawBonus(match.isClassic() ? settleClassic(takers, defenders)
                                        : settleCoinche(takers, defenders, config),
                      getBonusFromPriorMatch(match));
    Scores result;
    for (const Seat seat : ALL_SEATS) {
        result[seat] = seat.isInTeamOf(team->first) ? outcome.takers : outcome.defenders;
    }
    return result;
}

int getBonusFromPriorMatch(const Match& match) {
    const auto& deals = match.matchHistory.scoreHistory;
    // The last entry is the deal being settled, so the one before it holds the bonus: with three
    // deals filed, index 1 is read. Called before filing, this would look one deal too far back.
    return deals.size() < 2 ? 0 : deals[deals.size() - 2].drawBonusForNextMatch;
}

void checkAndAddDrawBonusForNextMatch(Match& match) {
    const Scores totals =
        getTotalScores(getScoresFromCards(match), getScoresFromBeloteRebelote(match),
                       getScoresFromAnnounces(match));
    // Compares what the teams made, before any settlement. Takers with 71 in cards and a belote of
    // 20 draw against 91, and 91 is carried over.
    if (totals[TEAM_0] == totals[TEAM_1]) {
        match.matchScore.drawBonusForNextMatch = totals[TEAM_0];
    }
}

} // namespace gameState::MatchScoreHelper

namespace gameState {

void MatchHistory::addMatchConfigurationAndMatchScore(Match& match) {
    using namespace MatchScoreHelper;
    // Filed first, so that the result takes the previous deal's draw bonus.
    MatchScore& record = scoreHistory.emplace_back(match.matchScore);
    const Scores result =
        getFinalScores(getScoresFromCards(match), getScoresFromBeloteRebelote(match),
                       getScoresFromAnnounces(match), match);
    // Written to the filed copy and to the live score, which are separate objects after the copy
    // above.
    record.accumulatedScoreByPosition = match.matchScore.accumulatedScoreByPosition = result;
    for (const Seat seat : ALL_SEATS) {
        // Adds on every call, so a deal must be filed once.
        accumulatedScoreByPosition[seat] += result[seat];
    }
}

} // namespace gameState
