// The words for suits and ranks, from which the names of the cards' pictures are built.
#pragma once

#include <string>

namespace belote {

/// A number that is no suit or rank has the empty word.
struct PlayerCard {
    [[nodiscard]] static std::string getCardSuit(int suit);
    [[nodiscard]] static std::string getCardRank(int rank);
};

} // namespace belote
