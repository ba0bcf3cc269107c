// The decisions of a computer player, for the seat whose turn it is. They involve no chance, and in
// card play they see every hand.
#pragma once

#include "engine/Match.h"

namespace gameState::BotHelper {

/// In the first trump round: whether to take the turned card.
[[nodiscard]] bool shouldChooseTrumpCard(const Match& match);

/// In the second trump round: the suit to name, or none to pass.
[[nodiscard]] std::optional<CardSuit> shouldChooseTrumpSuit(const Match& match);

/// In the auction: makes a bid and returns true, or returns false to pass. A computer player bids
/// only in a suit, at most once in a deal, and never doubles.
[[nodiscard]] bool chooseContract(const GamePlayer& gamePlayer, Match& match);

/// In a trick: one of the allowed cards, of which there must be some.
[[nodiscard]] Card getBestCardFromAllowedCards(const CardList& allowedCards, const Match& match);

} // namespace gameState::BotHelper
