// The four seats and their occupants.
#pragma once

#include "engine/GamePlayer.h"

namespace gameState {

struct SeatList {
    PerSeat<std::optional<GamePlayer>> mainSeatList;

    void addPlayer(std::string userId, std::string userName, std::string avatarURL, Seat seatPos);
    void addRobot(std::string robotId, std::string robotName, Seat seatPos);
    void removePlayer(Seat playerPosition) { mainSeatList[playerPosition].reset(); }

    [[nodiscard]] bool isTaken(Seat position) const { return mainSeatList[position].has_value(); }

    /// The occupant of a seat, which must be taken.
    [[nodiscard]] const GamePlayer& getPlayerByPosition(Seat position) const;
    [[nodiscard]] GamePlayer& getPlayerByPosition(Seat position);

    bool operator==(const SeatList&) const = default;
};

} // namespace gameState
