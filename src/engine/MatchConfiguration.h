// The trump and the contract of one deal.
#pragma once

#include "engine/Card.h"

namespace gameState {

/// At most one of a trump suit, all trump and no trump is in force: setting one ends the others.
class MatchConfiguration {
public:
    [[nodiscard]] std::optional<CardSuit> trumpSuit() const { return _trumpSuit; }
    [[nodiscard]] bool allCardsTrump() const { return _suitless == Suitless::ALL_TRUMP; }
    [[nodiscard]] bool noCardsTrump() const { return _suitless == Suitless::NO_TRUMP; }
    [[nodiscard]] bool hasTrump() const { return _trumpSuit.has_value(); }
    [[nodiscard]] bool hasNoTrump() const { return !hasTrump(); }

    void setTrumpSuit(std::optional<CardSuit> suit);
    void setAllCardsTrump() { setSuitless(Suitless::ALL_TRUMP); }
    void setNoCardsTrump() { setSuitless(Suitless::NO_TRUMP); }

    [[nodiscard]] std::optional<Seat> surcoinchePlayerPos() const { return _surcoinchePlayerPos; }

    /// Only a coinche can be surcoinched.
    void setSurcoinchePlayerPos(std::optional<Seat> seat);

    /// Notes the standing bid as the latest of the seat that made it.
    void saveContractHistory();
    [[nodiscard]] std::optional<int> getLastContractValueFromPlayer(Seat playerPos) const;
    [[nodiscard]] std::optional<CardSuit> getLastContractTrumpSuitFromPlayer(Seat playerPos) const;

    bool operator==(const MatchConfiguration&) const = default;

    /// Who took trump, in the classic variants.
    std::optional<Partners> trumpPlayersPos;
    /// Who holds the standing bid, in Coinche.
    std::optional<Partners> contractPlayersPos;
    std::optional<int> contractValue;
    std::optional<Seat> coinchePlayerPos;

private:
    enum class Suitless : std::uint8_t { NEITHER, ALL_TRUMP, NO_TRUMP };

    struct ContractHistory {
        std::optional<int> contractValue;
        std::optional<CardSuit> trumpSuit;

        bool operator==(const ContractHistory&) const = default;
    };

    void setSuitless(Suitless kind);

    std::optional<CardSuit> _trumpSuit;
    Suitless _suitless = Suitless::NEITHER;
    std::optional<Seat> _surcoinchePlayerPos;
    PerSeat<ContractHistory> _contractHistories;
};

} // namespace gameState
