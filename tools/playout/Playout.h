// A game played on the engine alone, one decision at a time, for its tests and benchmarks.
#pragma once

#include "engine/MatchHelper.h"

namespace belote {

/// After each decision the game moves on to the next one, through the ends of tricks and deals.
class Playout {
public:
    /// Seats four players and deals. Seat 0 counts as the human's, so that the game can be saved.
    Playout(gameState::BeloteVariant variant, std::uint64_t seed);

    [[nodiscard]] bool isOver() const;

    /// Decides as a computer player would, whichever seat is to act.
    void step();

    void pass();
    void take(std::optional<gameState::CardSuit> suit);
    void call(const gameState::ContractCall& call);
    /// In the first trick, declares the seat's meld first.
    void play(gameState::Card card);

    gameState::Match match;

private:
    void afterCall();
    void nextRound();
    void nextDeal(bool canceled);

    platform::RandomSource _random;
};

} // namespace belote
