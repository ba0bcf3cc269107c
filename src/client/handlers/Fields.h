// The fields of a message, as the models hold them.
#pragma once

#include "model/TableModels.h"

#include <optional>
#include <vector>

namespace belote {

template <class Repeated>
[[nodiscard]] std::vector<typename Repeated::value_type> listOf(const Repeated& field) {
    return {field.begin(), field.end()};
}

/// An optional field as a `T`, given its presence and its value.
template <class T, class Value>
[[nodiscard]] std::optional<T> optionalOf(bool present, const Value& value) {
    return present ? std::optional(static_cast<T>(value)) : std::nullopt;
}

/// The side that took trump, and the suit if the deal has one.
inline void copyTrump(const protocol::MatchConfiguration& deal, GameData& gameData) {
    gameData.trumpPlayers = listOf(deal.trumpplayers());
    if (deal.has_trumpsuit()) {
        gameData.trumpSuit = static_cast<protocol::CardSuit>(deal.trumpsuit());
    }
}

} // namespace belote
