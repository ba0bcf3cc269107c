/*
 * Builds the application's wiring and drives a game through the client's own requests. Both
 * `start` and `resume` leave the table first, which clears the over flag, and then join, which
 * runs the timers until none is left. The navigation event for the end of the game sets the flag
 * again.
 */
#include "selfplay/game/HeadlessGame.h"

#include "app/pipeline/CommandPipelineConfig.h"
#include "app/pipeline/ModelConfig.h"
#include "app/pipeline/OfflineMatchConfig.h"
#include "client/requests/Requests.h"
#include "engine/SavedGame.h"
#include "model/NavigationEvents.h"
#include "model/ScoreModels.h"
#include "platform/runtime/Runtime.h"

namespace belote {

using platform::Runtime;

// `wiring` is declared before `player`, which keeps a reference to it. The handler below holds
// `this`, so the object must stay where it was built.
HeadlessGame::HeadlessGame() : player(wiring, Runtime::current().random.fork()) {
    ModelConfig::addBeans(wiring);
    CommandPipelineConfig::addBeans(wiring);
    OfflineMatchConfig::addBeans(wiring);
    wiring.handle(ScreenNavigationEvent::NAVIGATE_TO_END_GAME_SCREENS, [this] { _over = true; });
    wiring.build();
}

void HeadlessGame::start(int variant) {
    leave();
    join(variant);
}

void HeadlessGame::resume(std::string_view savedText) {
    leave();
    gameState::SavedGame::restore(savedText, match());
    restored.emit();
    join(0);
}

void HeadlessGame::catchUp() {
    platform::Scheduler& timers = Runtime::current().timers;
    // Jumps exactly to the next timer each time, including timers set by those that just ran. One
    // that kept renewing itself would keep this from returning.
    while (const auto wait = timers.untilNext()) {
        timers.advance(*wait);
    }
}

bool HeadlessGame::clientHoldsTotals() const {
    const gameState::Scores& totals = match().matchHistory.accumulatedScoreByPosition;
    const auto holdsTotals = [&](const auto& model) {
        return model.ourAccumulated == totals[gameState::TEAM_0] &&
               model.theirAccumulated == totals[gameState::TEAM_1];
    };
    // Both models must agree with the engine, with team 0 as our side.
    return holdsTotals(wiring.get<TableInfoData>()) && holdsTotals(wiring.get<EndGameData>());
}

void HeadlessGame::leave() {
    _over = false;
    wiring.get<client::AskToJoinLobbyRequest>().execute();
}

void HeadlessGame::join(int variant) {
    wiring.get<client::AskToJoinGameRequest>().execute(variant);
    catchUp();
}

} // namespace belote
