// The scores as the client shows them. "Our" team is the local player's.
#pragma once

#include "model/GameConfig.h"

#include <array>
#include <vector>

namespace belote {

/// The result of one finished deal.
struct ScoreRow {
    bool operator==(const ScoreRow&) const = default;

    int ourScore = 0;
    int theirScore = 0;
    /// The deal's number in the game, from 1.
    int round = 0;
};

/// The score bar.
struct TableInfoData {
    void dispose() { *this = {}; }

    int targetScore = 0;
    /// The points of the deal under way.
    int ourPoints = 0;
    int theirPoints = 0;
    /// The sums of `matchScores`.
    int ourAccumulated = 0;
    int theirAccumulated = 0;
    std::vector<ScoreRow> matchScores;
    /// The local player's seat when the deal started.
    int myPosition = 0;
};

/// The end-of-game screen.
struct EndGameData {
    void dispose() { *this = {}; }

    int ourAccumulated = 0;
    int theirAccumulated = 0;
    std::vector<ScoreRow> matchScores;
};

/// The end-of-deal popup. Each getter answers for the team of a seat; a team's number serves too.
struct EndMatchPopupData {
    struct TeamScore {
        int announceScore = 0;
        int beloteScore = 0;
        /// The card points of the tricks.
        int plisScore = 0;
        int totalScore = 0;
        /// What the team is credited with.
        int score = 0;
    };

    [[nodiscard]] int getAnnounceScore(int seat) const { return teams[teamOf(seat)].announceScore; }
    [[nodiscard]] int getBeloteScore(int seat) const { return teams[teamOf(seat)].beloteScore; }
    [[nodiscard]] int getPlisScore(int seat) const { return teams[teamOf(seat)].plisScore; }
    [[nodiscard]] int getTotalScore(int seat) const { return teams[teamOf(seat)].totalScore; }
    [[nodiscard]] int getScore(int seat) const { return teams[teamOf(seat)].score; }
    [[nodiscard]] int getBonusScore() const { return bonusScore; }

    void dispose() { *this = {}; }

    std::array<TeamScore, 2> teams;
    /// The points held over from a deal that ended level.
    int bonusScore = 0;
};

} // namespace belote
