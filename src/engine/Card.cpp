/*
 * Turns cards into short text and plain numbers into ranks, suits and cards. Numbers are positions
 * in ALL_RANKS and ALL_SUITS, so reordering those arrays would change what each number means. The
 * lookups that return an optional leave a bad number to the caller, while the CardDeck functions
 * build on them and throw.
 */
#include "engine/Card.h"

#include <string_view>

namespace gameState {
namespace {

template <class T, std::size_t N>
std::optional<T> elementAt(const std::array<T, N>& values, int index) {
    // Checked first because operator[] does no checking: for the ranks, -1 and 8 both give
    // nothing.
    if (index < 0 || index >= std::ssize(values)) {
        return std::nullopt;
    }
    return values[index];
}

} // namespace

CardList cardsOf(const Trick& trick) {
    CardList cards(trick.size());
    std::ranges::transform(trick, cards.begin(), &PlayedCard::card);
    return cards;
}

std::string toString(Card card) {
    constexpr std::string_view RANK_LETTERS = "789TJQKA";
    constexpr std::string_view SUIT_LETTERS = "hcds";
    // The letters must follow the order of the enums: rank 3 with suit 0 gives "Th".
    return {RANK_LETTERS.at(static_cast<std::size_t>(card.rank)),
            SUIT_LETTERS.at(static_cast<std::size_t>(card.suit))};
}

std::optional<CardRank> getCardRankByValue(int value) {
    return elementAt(ALL_RANKS, value);
}

std::optional<CardSuit> getCardSuitByValue(int value) {
    return elementAt(ALL_SUITS, value);
}

CardSuit CardDeck::getSuit(int cardSuit) {
    const auto suit = getCardSuitByValue(cardSuit);
    if (!suit) {
        throw EngineError("Naipe inválido: " + std::to_string(cardSuit));
    }
    return *suit;
}

Card CardDeck::getCard(int cardRank, int cardSuit) {
    const auto rank = getCardRankByValue(cardRank);
    if (!rank) {
        throw EngineError("Valor de carta inválido: " + std::to_string(cardRank));
    }
    return {*rank, getSuit(cardSuit)};
}

} // namespace gameState
