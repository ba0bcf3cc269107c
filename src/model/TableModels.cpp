/*
 * Resets the deal and maps the server's seats to client indexes. `convertServerArray` sorts the
 * players by seat and turns the order until the local player leads. The two lookups search that
 * array, so their answers hold only after it has been filled.
 */
#include "model/TableModels.h"

#include <algorithm>

namespace belote {

using protocol::GamePlayer;

void GameData::cleanMatchContent() {
    *this = {.gameId = gameId, .tableYPosition = tableYPosition};
}

void PlayerPos::wire(platform::Wiring& wiring) {
    wiring.inject(_currentProfile);
}

void PlayerPos::convertServerArray(std::vector<GamePlayer> serverArray) {
    _clientArray = std::move(serverArray);
    std::ranges::sort(_clientArray, {}, &GamePlayer::position);
    const auto local = std::ranges::find_if(_clientArray, [this](const GamePlayer& player) {
        return player.has_playerid() && player.playerid() == _currentProfile->playerId;
    });
    if (local != _clientArray.end()) {
        myPosition = local->position();
        // With seats 0 to 3 and the local player at 2, the order becomes 2, 3, 0, 1, and seat 0
        // gets client index 2.
        std::rotate(_clientArray.begin(), local, _clientArray.end());
    }
}

int PlayerPos::getClientIndex(int seat) const {
    const auto found = std::ranges::find(_clientArray, seat, &GamePlayer::position);
    return found != _clientArray.end() ? static_cast<int>(found - _clientArray.begin()) : 0;
}

const GamePlayer* PlayerPos::getPlayerAt(int seat) const {
    if (_clientArray.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find(_clientArray, seat, &GamePlayer::position);
    return found != _clientArray.end() ? &*found : &_clientArray.back();
}

} // namespace belote
