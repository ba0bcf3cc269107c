// The order in which a decision moves a deal on. The server, the saved-game check and the engine's
// own playouts all take these steps, so that a game saved by one is the game the others replay.
#pragma once

#include "engine/MatchHelper.h"

namespace gameState::DealSequence {

/// Whether a pass or a call ended the trump round or the auction: the next round follows.
enum class AfterBid { NEXT_TURN, NEXT_ROUND };

struct PlayedCard {
    std::optional<BeloteMeld> belote;
    /// The trick is to be scored, and the next round follows.
    bool completesTrick = false;
};

/// The acting seat passes. The turn moves on, or the bidding closes.
[[nodiscard]] AfterBid pass(Match& match);

/// The acting seat takes trump, by default the turned card's suit. The next round follows.
void takeTrump(std::optional<CardSuit> suit, Match& match);

/// What follows a bid, coinche or surcoinche of the acting seat, once `MatchHelper::updateContract`
/// has applied it, or a computer player has. A call that the rules refused uses up the turn too.
[[nodiscard]] AfterBid afterCall(Match& match);

/// In the first trick of a game with announces, the acting seat may declare its best meld.
[[nodiscard]] std::optional<AnnounceMeld> meldToDeclare(const Match& match);

/// The acting seat plays the card, which must be allowed, and the turn moves on.
[[nodiscard]] PlayedCard playCard(Card card, Match& match);

/// Records the trick once it is complete, and after the eighth files the deal. A trick still being
/// played, as in a game just restored, has nothing to record.
void scoreTrick(Match& match);

/// The next phase or trick begins (`MatchHelper::moveToNextRound`). Then `endIfCanceled` tells
/// whether nobody took or bid, which ends the deal: the server answers between the two.
void nextRound(Match& match);
[[nodiscard]] bool endIfCanceled(Match& match);

} // namespace gameState::DealSequence
