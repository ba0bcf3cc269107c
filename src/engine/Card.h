// The 32 cards, and what each is worth under each kind of contract.
#pragma once

#include "engine/Seat.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace gameState {

enum class CardSuit : std::uint8_t { HEARTS, CLUBS, DIAMONDS, SPADES };

/// In the order of a run, which is not the order of strength in a trick.
enum class CardRank : std::uint8_t { SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, ACE };

inline constexpr std::array ALL_SUITS{CardSuit::HEARTS, CardSuit::CLUBS, CardSuit::DIAMONDS,
                                      CardSuit::SPADES};

inline constexpr std::array ALL_RANKS{CardRank::SEVEN, CardRank::EIGHT, CardRank::NINE,
                                      CardRank::TEN,   CardRank::JACK,  CardRank::QUEEN,
                                      CardRank::KING,  CardRank::ACE};

inline constexpr std::size_t DECK_SIZE = ALL_SUITS.size() * ALL_RANKS.size();
inline constexpr std::size_t HAND_SIZE = DECK_SIZE / Seat::COUNT;

struct RankPoints {
    int points;
    int trumpPoints;
    int sansAtoutPoints;
    int toutAtoutPoints;
};

/// Under every kind of contract the deck is worth 152.
inline constexpr std::array<RankPoints, ALL_RANKS.size()> RANK_POINTS{{
    {0, 0, 0, 0},    // seven
    {0, 0, 0, 0},    // eight
    {0, 14, 0, 9},   // nine
    {10, 10, 10, 5}, // ten
    {2, 20, 2, 14},  // jack
    {3, 3, 3, 1},    // queen
    {4, 4, 4, 3},    // king
    {11, 11, 19, 6}, // ace
}};

[[nodiscard]] constexpr const RankPoints& pointsOf(CardRank rank) {
    return RANK_POINTS.at(static_cast<std::size_t>(rank));
}

struct Card {
    CardRank rank;
    CardSuit suit;

    [[nodiscard]] constexpr int points() const { return pointsOf(rank).points; }
    [[nodiscard]] constexpr int trumpPoints() const { return pointsOf(rank).trumpPoints; }

    /// The card's place in an ordered deck, 0 to 31.
    [[nodiscard]] constexpr std::size_t index() const {
        return static_cast<std::size_t>(suit) * ALL_RANKS.size() + static_cast<std::size_t>(rank);
    }

    bool operator==(const Card&) const = default;
};

using CardList = std::vector<Card>;

/// A card on the table, with the seat that played it.
struct PlayedCard {
    Card card;
    Seat position;

    bool operator==(const PlayedCard&) const = default;
};

/// In the order of play.
using Trick = std::vector<PlayedCard>;

[[nodiscard]] inline bool holds(const CardList& cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

[[nodiscard]] CardList cardsOf(const Trick& trick);

/// Such as "Jh" for the jack of hearts and "Ts" for the ten of spades.
[[nodiscard]] std::string toString(Card card);

[[nodiscard]] std::optional<CardRank> getCardRankByValue(int value);
[[nodiscard]] std::optional<CardSuit> getCardSuitByValue(int value);

/// The door for numbers that come from outside the engine: one out of range is an error.
namespace CardDeck {

[[nodiscard]] CardSuit getSuit(int cardSuit);
[[nodiscard]] Card getCard(int cardRank, int cardSuit);

} // namespace CardDeck

} // namespace gameState
