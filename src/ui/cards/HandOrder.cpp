#include "ui/cards/HandOrder.h"

#include <algorithm>
#include <array>

namespace belote {
namespace {

// By rank: seven, eight, nine, ten, jack, queen, king, ace.
constexpr std::array PLAIN_STRENGTH{0, 1, 2, 6, 3, 4, 5, 7};
constexpr std::array TRUMP_STRENGTH{0, 1, 8, 6, 9, 4, 5, 7};

bool haveSameColor(int suit, int other) {
    return suit % 2 == other % 2;
}

/// In the order of their first cards.
std::vector<int> plainSuitsOf(const std::vector<CardFace>& hand, std::optional<int> trumpSuit) {
    std::vector<int> suits;
    for (const CardFace card : hand) {
        if (card.suit != trumpSuit && std::ranges::count(suits, card.suit) == 0) {
            suits.push_back(card.suit);
        }
    }
    return suits;
}

/// The trump suit leads even when it is not held, so the first plain suit has the other colour.
std::vector<int> orderSuits(const std::vector<CardFace>& hand, std::optional<int> trumpSuit) {
    std::vector<int> order;
    if (trumpSuit) {
        order.push_back(*trumpSuit);
    }
    for (auto left = plainSuitsOf(hand, trumpSuit); !left.empty(); std::erase(left, order.back())) {
        const auto contrasting = std::find_if(left.rbegin(), left.rend(), [&order](int suit) {
            return order.empty() || !haveSameColor(suit, order.back());
        });
        order.push_back(contrasting != left.rend() ? *contrasting : left.back());
    }
    return order;
}

} // namespace

std::vector<CardFace> orderHand(std::vector<CardFace> hand, HandTrump trump) {
    const std::vector<int> suits = orderSuits(hand, trump.suit);
    std::ranges::sort(hand, {}, [&](CardFace card) {
        const bool isTrump = trump.allCardsTrump || card.suit == trump.suit;
        const int strength = (isTrump ? TRUMP_STRENGTH : PLAIN_STRENGTH).at(card.rank);
        return std::pair(std::ranges::find(suits, card.suit), -strength);
    });
    return hand;
}

} // namespace belote
