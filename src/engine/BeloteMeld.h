// Belote and rebelote: the first and the second card played of the king and queen of trump.
#pragma once

#include "engine/GamePlayer.h"

namespace gameState {

struct BeloteMeld {
    static const BeloteMeld BELOTE;
    static const BeloteMeld REBELOTE;
    static constexpr int POINTS = 20;

    /// The meld's code in the protocol.
    int protoAnnounce;

    /// What the card announces, asked once it has left the player's hand.
    [[nodiscard]] static std::optional<BeloteMeld>
    getMeld(Card playedCard, std::optional<CardSuit> trumpSuit, const GamePlayer& gamePlayer);

    bool operator==(const BeloteMeld&) const = default;
};

inline constexpr BeloteMeld BeloteMeld::BELOTE{0};
inline constexpr BeloteMeld BeloteMeld::REBELOTE{1};

} // namespace gameState
