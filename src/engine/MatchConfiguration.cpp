/*
 * Keeps trump, contract and doubling consistent while a deal is bid, and remembers each seat's
 * latest bid.
 */
#include "engine/MatchConfiguration.h"

namespace gameState {

void MatchConfiguration::setTrumpSuit(std::optional<CardSuit> suit) {
    _trumpSuit = suit;
    // Clearing this even for an empty suit means that passing none leaves no trump choice at all.
    _suitless = Suitless::NEITHER;
}

void MatchConfiguration::setSuitless(Suitless kind) {
    _trumpSuit.reset();
    _suitless = kind;
}

void MatchConfiguration::setSurcoinchePlayerPos(std::optional<Seat> seat) {
    // Clearing with none is accepted at any time; naming a seat needs the coinche to be set first.
    if (seat && !coinchePlayerPos) {
        throw EngineError("Não é possível definir surcoinchePlayerPos sem que exista um "
                          "coinchePlayerPos válido.");
    }
    _surcoinchePlayerPos = seat;
}

void MatchConfiguration::saveContractHistory() {
    if (contractPlayersPos) {
        // Filed under the bidder, not the partner. An all trump or no trump bid is stored with an
        // empty suit.
        _contractHistories[contractPlayersPos->first] = {contractValue, _trumpSuit};
    }
}

std::optional<int> MatchConfiguration::getLastContractValueFromPlayer(Seat playerPos) const {
    return _contractHistories[playerPos].contractValue;
}

std::optional<CardSuit>
MatchConfiguration::getLastContractTrumpSuitFromPlayer(Seat playerPos) const {
    return _contractHistories[playerPos].trumpSuit;
}

} // namespace gameState
