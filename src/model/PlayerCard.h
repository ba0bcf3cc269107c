// The words for suits and ranks, from which the names of the cards' pictures are built.
#pragma once

#include <string>

namespace belote {

/// A number that is no suit or rank has the empty word.
class PlayerCard {
public:
    /// The one table, which never changes.
    [[nodiscard]] static const PlayerCard& getInstance();

    [[nodiscard]] std::string getCardSuit(int suit) const;
    [[nodiscard]] std::string getCardRank(int rank) const;
};

} // namespace belote
