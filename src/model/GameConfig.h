// The fixed numbers of the table, and the gate that keeps responses from a table not yet shown.
#pragma once

#include <chrono>

namespace belote {

class GameConfig {
public:
    static constexpr int NUM_PLAYERS = 4;
    /// The length of the countdown of a decision.
    static constexpr std::chrono::seconds ACTION_TIMER{15};

    /// The value of `CREATE_GAME`, which the running application keeps.
    class CreateGame {
    public:
        explicit operator bool() const;
        const CreateGame& operator=(bool createGame) const;
    };

    /// Whether the game screens are still to be created, as they are at the start and whenever a
    /// table has been left. Until they are, the responses of a game are skipped.
    static constexpr CreateGame CREATE_GAME{};

private:
    bool _createGame = true;
};

/// Team 0 is seats 0 and 2, team 1 the others.
[[nodiscard]] constexpr int teamOf(int seat) {
    return seat == 0 || seat == 2 ? 0 : 1;
}

[[nodiscard]] constexpr int partnerOf(int seat) {
    return (seat % GameConfig::NUM_PLAYERS + 2) % GameConfig::NUM_PLAYERS;
}

} // namespace belote
