/*
 * Keeps a player's two card lists in step: dealing adds to both, playing takes from the hand
 * alone, and clearing empties both.
 */
#include "engine/GamePlayer.h"

namespace gameState {

void GamePlayer::addCards(std::span<const Card> playerCards) {
    cards.insert(cards.begin(), playerCards.begin(), playerCards.end());
    originalCards.insert(originalCards.begin(), playerCards.begin(), playerCards.end());
}

void GamePlayer::playCard(Card card) {
    // The count of erased cards shows whether the card was held.
    if (std::erase(cards, card) == 0) {
        throw EngineError(
            "Valor invalido para parametro 'card'. Player NAO possui a carta em maos. card=" +
            toString(card));
    }
}

void GamePlayer::removeAllCards() {
    cards.clear();
    originalCards.clear();
}

} // namespace gameState
