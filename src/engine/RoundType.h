// The phases of a deal. In the engine's names a phase is a round, a deal is a match, and the whole
// game is a Belote match.
#pragma once

#include <array>
#include <cstdint>

namespace gameState {

enum class RoundType : std::uint8_t {
    WAITING,
    CHOOSING_TRUMP,
    CHOOSING_TRUMP_SUIT,
    CHOOSING_CONTRACT_COINCHE,
    ROUND_1,
    ROUND_2,
    ROUND_3,
    ROUND_4,
    ROUND_5,
    ROUND_6,
    ROUND_7,
    ROUND_8,
    END_MATCH,
    END_BELOTE_MATCH,
    CANCELED_BELOTE_MATCH,
};

inline constexpr std::array TRICK_ROUNDS{RoundType::ROUND_1, RoundType::ROUND_2, RoundType::ROUND_3,
                                         RoundType::ROUND_4, RoundType::ROUND_5, RoundType::ROUND_6,
                                         RoundType::ROUND_7, RoundType::ROUND_8};

[[nodiscard]] constexpr bool isForChoosingTrump(RoundType round) {
    return round == RoundType::CHOOSING_TRUMP || round == RoundType::CHOOSING_TRUMP_SUIT;
}

[[nodiscard]] constexpr bool isForChoosingContract(RoundType round) {
    return round == RoundType::CHOOSING_CONTRACT_COINCHE;
}

[[nodiscard]] constexpr bool isForPlayCards(RoundType round) {
    return round >= RoundType::ROUND_1 && round <= RoundType::ROUND_8;
}

} // namespace gameState
