// Whoever sits at a seat, human or computer, and the cards they hold.
#pragma once

#include "engine/Card.h"

#include <span>

namespace gameState {

struct GamePlayer {
    std::string playerId;
    std::string userName;
    bool robot = false;
    std::string avatarURL;
    CardList cards;
    /// Every card received in this deal; play takes none away.
    CardList originalCards;

    /// Puts the cards in front of those already held.
    void addCards(std::span<const Card> playerCards);
    void playCard(Card card);
    void removeAllCards();

    bool operator==(const GamePlayer&) const = default;
};

} // namespace gameState
