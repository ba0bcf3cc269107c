// The variants of the game, and the score that ends a game of each.
#pragma once

#include <cstdint>
#include <optional>

namespace gameState {

enum class BeloteVariant : std::uint8_t { CLASSIC, CLASSIC_ANNOUNCE, COINCHE, CONTREE };

/// The variant of that number, if it can be dealt. Contrée is known by name only.
[[nodiscard]] constexpr std::optional<BeloteVariant> getPlayableVariant(int number) {
    if (number < 0 || number > static_cast<int>(BeloteVariant::COINCHE)) {
        return std::nullopt;
    }
    return static_cast<BeloteVariant>(number);
}

[[nodiscard]] constexpr int getTargetScore(BeloteVariant variant) {
    switch (variant) {
    case BeloteVariant::CLASSIC: return 500;
    case BeloteVariant::CLASSIC_ANNOUNCE: return 700;
    default: return 1000;
    }
}

struct BeloteMatchConfiguration {
    BeloteVariant beloteVariant;
    int targetScore = getTargetScore(beloteVariant);

    bool operator==(const BeloteMatchConfiguration&) const = default;
};

} // namespace gameState
