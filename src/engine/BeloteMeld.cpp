/*
 * Tells whether a played king or queen of trump opens or completes the pair: originalCards must
 * hold both, and cards shows whether one is left. Without a trump suit no card qualifies.
 */
#include "engine/BeloteMeld.h"

namespace gameState {
namespace {

bool isValidCard(Card card, std::optional<CardSuit> trumpSuit) {
    return card.suit == trumpSuit && (card.rank == CardRank::QUEEN || card.rank == CardRank::KING);
}

} // namespace

std::optional<BeloteMeld> BeloteMeld::getMeld(Card playedCard, std::optional<CardSuit> trumpSuit,
                                              const GamePlayer& gamePlayer) {
    const auto isOfThePair = [&](Card card) { return isValidCard(card, trumpSuit); };
    if (!isOfThePair(playedCard) ||
        std::ranges::count_if(gamePlayer.originalCards, isOfThePair) < 2) {
        return std::nullopt;
    }
    return std::ranges::any_of(gamePlayer.cards, isOfThePair) ? BELOTE : REBELOTE;
}

} // namespace gameState
