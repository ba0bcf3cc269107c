/*
 * Forwards reads and writes of the constant `CREATE_GAME` to one flag in the GameConfig that the
 * runtime holds, so assigning to it changes no member of the constant.
 */
#include "model/GameConfig.h"

#include "platform/runtime/Runtime.h"

namespace belote {

GameConfig::CreateGame::operator bool() const {
    return platform::Runtime::single<GameConfig>()._createGame;
}

const GameConfig::CreateGame& GameConfig::CreateGame::operator=(bool createGame) const {
    platform::Runtime::single<GameConfig>()._createGame = createGame;
    return *this;
}

} // namespace belote
