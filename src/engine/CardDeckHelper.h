// The dealer's work: shuffling, cutting and handing out the packets.
#pragma once

#include "engine/Match.h"
#include "platform/core/RandomSource.h"

namespace gameState::CardDeckHelper {

/// The 32 cards in order: suit after suit, each from seven to ace.
[[nodiscard]] CardList createDeck();

/// Every order is equally likely.
[[nodiscard]] CardList shuffle(CardList cards, platform::RandomSource& random);
[[nodiscard]] CardList getRandomDeck(platform::RandomSource& random);

/// Cuts a whole deck within seven cards of its middle.
[[nodiscard]] CardList cutDeck(CardList cardSet, platform::RandomSource& random);

/// Hands out the packets that the variant and the phase call for.
void distributeCards(Match& match);

} // namespace gameState::CardDeckHelper
