/*
 * Fills the four seats, each of them only while it is empty, and gives out their occupants by
 * reference, with an `EngineError` in place of a player that is not there.
 */
#include "engine/SeatList.h"

namespace gameState {
namespace {

// `Slot` is deduced as const or not, so the one body serves both versions of
// `getPlayerByPosition`, and a const list gives out a const player.
template <class Slot>
auto& occupantOf(Slot& slot, Seat position) {
    if (!slot) {
        throw EngineError("Não há player na posição:", position.number());
    }
    return *slot;
}

} // namespace

void SeatList::addPlayer(std::string userId, std::string userName, std::string avatarURL,
                         Seat seatPos) {
    // Tested first, because the assignment below would replace an occupant without notice.
    if (isTaken(seatPos)) {
        throw EngineError("Erro na criação do player, posição " + std::to_string(seatPos.number()) +
                          " não está vazia");
    }
    mainSeatList[seatPos] = GamePlayer{.playerId = std::move(userId),
                                       .userName = std::move(userName),
                                       .avatarURL = std::move(avatarURL)};
}

void SeatList::addRobot(std::string robotId, std::string robotName, Seat seatPos) {
    if (isTaken(seatPos)) {
        throw EngineError("Erro na criação do robo que ocuparia a posição:", seatPos.number());
    }
    mainSeatList[seatPos] =
        GamePlayer{.playerId = std::move(robotId), .userName = std::move(robotName), .robot = true};
}

const GamePlayer& SeatList::getPlayerByPosition(Seat position) const {
    return occupantOf(mainSeatList[position], position);
}

GamePlayer& SeatList::getPlayerByPosition(Seat position) {
    return occupantOf(mainSeatList[position], position);
}

} // namespace gameState
