/*
 * Answers questions about a match from its variant, deck and current phase, and maps trick phases
 * to slots in the table's array.
 */
#include "engine/Match.h"

namespace gameState {

std::size_t TableCards::indexOf(RoundType round) {
    if (!isForPlayCards(round)) {
        throw EngineError("Não há cartas na mesa neste round. RoundType atual:",
                          static_cast<int>(round));
    }
    // ROUND_1 gives slot 0 and ROUND_8 slot 7; the check above keeps other phases from indexing
    // outside the array.
    return static_cast<std::size_t>(round) - static_cast<std::size_t>(RoundType::ROUND_1);
}

bool Match::isVariant(BeloteVariant beloteVariant) const {
    // Without a game configuration no variant matches, so every variant question answers false.
    return beloteMatchConfiguration && beloteMatchConfiguration->beloteVariant == beloteVariant;
}

bool Match::isClassic() const {
    return isVariant(BeloteVariant::CLASSIC) || isVariant(BeloteVariant::CLASSIC_ANNOUNCE);
}

bool Match::hasAnnounces() const {
    return isVariant(BeloteVariant::CLASSIC_ANNOUNCE) || isVariant(BeloteVariant::COINCHE);
}

std::optional<Card> Match::getTrumpCard() const {
    if (!isClassic()) {
        throw EngineError("Jogo em estado inválido: não é possível obter o trunfo do deck em "
                          "variantes diferente de CLASSIC e CLASSIC_WITH_ANNOUNCE.");
    }
    if (deck.empty()) {
        return std::nullopt;
    }
    // The first 20 cards fill slots 0 to 19. A deck that is shorter than 21 cards but not empty
    // makes `at` throw.
    return deck.at(TURNED_CARD_INDEX);
}

std::optional<RoundType> Match::getLastRound() const {
    if (currentRound == RoundType::WAITING) {
        return std::nullopt;
    }
    return static_cast<RoundType>(static_cast<int>(currentRound) - 1);
}

} // namespace gameState
