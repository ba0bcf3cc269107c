// What a card shows when it lies face up.
#pragma once

namespace belote {

/// The numbers are the protocol's `CardRank` and `CardSuit`.
struct CardFace {
    int rank = 0;
    int suit = 0;

    bool operator==(const CardFace&) const = default;
};

} // namespace belote
