// The order in which the player's hand is laid out.
#pragma once

#include "ui/cards/CardFace.h"

#include <optional>
#include <vector>

namespace belote {

struct HandTrump {
    /// None until a trump is known, and under an all-trump or no-trump contract.
    std::optional<int> suit;
    bool allCardsTrump = false;
};

/// From left to right: the trumps, then the other suits in alternating colours for as long as both
/// are left, each from its strongest card down. Of two suits that would do, the one whose first
/// card comes later in `hand` goes first.
[[nodiscard]] std::vector<CardFace> orderHand(std::vector<CardFace> hand, HandTrump trump);

} // namespace belote
