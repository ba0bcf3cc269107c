/*
 * Turns suit and rank numbers into words by using them as indexes into two fixed tables.
 */
#include "model/PlayerCard.h"

#include <array>
#include <span>

namespace belote {
namespace {

// The order is the numbering: suit 2 is "diamonds" and rank 4 is "j".
constexpr std::array SUIT_WORDS{"hearts", "clubs", "diamonds", "spades"};
constexpr std::array RANK_WORDS{"7", "8", "9", "10", "j", "q", "k", "a"};

std::string wordAt(std::span<const char* const> words, int index) {
    // The signed size allows a direct comparison with `index`; rank 8 or -1 gives the empty word.
    return index >= 0 && index < std::ssize(words) ? words[index] : "";
}

} // namespace

const PlayerCard& PlayerCard::getInstance() {
    static constexpr PlayerCard INSTANCE;
    return INSTANCE;
}

std::string PlayerCard::getCardSuit(int suit) const {
    return wordAt(SUIT_WORDS, suit);
}

std::string PlayerCard::getCardRank(int rank) const {
    return wordAt(RANK_WORDS, rank);
}

} // namespace belote
