#include "model/GameConfig.h"

#include "platform/runtime/Runtime.h"

namespace belote {

bool GameConfig::createGame() {
    return platform::Runtime::single<GameConfig>()._createGame;
}

void GameConfig::setCreateGame(bool createGame) {
    platform::Runtime::single<GameConfig>()._createGame = createGame;
}

} // namespace belote
