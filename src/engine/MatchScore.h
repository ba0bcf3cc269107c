// What has been won in one deal, and the record of the game's finished deals.
#pragma once

#include "engine/AnnounceMeld.h"
#include "engine/RoundType.h"

namespace gameState {

struct Match;

struct MatchScore {
    static constexpr int BONUS_FINAL_ROUND = 10;
    static constexpr int BONUS_WON_ALL_ROUNDS = 90;
    static constexpr int BONUS_WON_ALL_COINCHE_ROUNDS = 250;

    /// One entry for each belote played.
    std::vector<Seat> beloteMelds;
    /// What a drawn deal passes on to the next.
    int drawBonusForNextMatch = 0;
    /// For each recorded trick: the points of each seat's card, its winner and its cards.
    std::map<RoundType, Scores> roundScores;
    std::map<RoundType, Seat> roundWinners;
    std::map<RoundType, CardList> roundCards;
    MeldsBySeat announceMelds;
    MeldCardsBySeat announceCards;
    /// The result of this deal alone, once it is over. A team's result stands on both its seats.
    Scores accumulatedScoreByPosition;

    [[nodiscard]] std::optional<Seat> getWinnerPosFromRound(RoundType roundType) const {
        const auto winner = roundWinners.find(roundType);
        return winner != roundWinners.end() ? std::optional(winner->second) : std::nullopt;
    }

    [[nodiscard]] bool hasAnnounceMeld() const { return !announceMelds.empty(); }

    bool operator==(const MatchScore&) const = default;
};

struct MatchHistory {
    /// Oldest first. A cancelled deal leaves no record.
    std::vector<MatchScore> scoreHistory;
    /// The running totals of the game.
    Scores accumulatedScoreByPosition;

    /// Files the deal of this history's match with its result, and adds that to the totals.
    void addMatchConfigurationAndMatchScore(Match& match);

    bool operator==(const MatchHistory&) const = default;
};

} // namespace gameState
