// The scoring of a deal: tricks, belote, melds, the contract, and what a draw carries over.
#pragma once

#include "engine/Match.h"

namespace gameState::MatchScoreHelper {

/// Records a trick's points, winner and cards, once.
void updateWith(RoundType roundType, const Trick& tableCards, Match& match);

/// Records a seat's declared meld, in place of any earlier one.
void addAnnounceMeld(AnnounceMeld announceMeld, CardList announcePlayerCards, Seat playerPosition,
                     Match& match);

/// The points in the tricks that each seat has won: 162 in a finished deal, or 252 when one team
/// took every trick.
[[nodiscard]] Scores getScoresFromCards(const Match& match);
[[nodiscard]] Scores getScoresFromBeloteRebelote(const Match& match);
[[nodiscard]] Scores getScoresFromAnnounces(const Match& match);

/// Each team's sum of the three, on both of its seats.
[[nodiscard]] Scores getTotalScores(const Scores& cards, const Scores& belote,
                                    const Scores& announces);

/// What each team is credited with for the deal, on both of its seats.
[[nodiscard]] Scores getFinalScores(const Scores& cards, const Scores& belote,
                                    const Scores& announces, const Match& match);

/// What the last deal but one of the history carried over. That is the previous deal's bonus once
/// the current deal is filed; before then it is only provisional.
[[nodiscard]] int getBonusFromPriorMatch(const Match& match);

/// When the totals are level, notes them as the bonus for the winner of the next deal.
void checkAndAddDrawBonusForNextMatch(Match& match);

} // namespace gameState::MatchScoreHelper
