// The engine on its own: dealing and playing, and writing the saved game.
#include "engine/SavedGame.h"
#include "playout/Playout.h"

#include <benchmark/benchmark.h>

namespace belote {
namespace {

using gameState::BeloteVariant;

void playOneDeal(Playout& game) {
    const auto& deals = game.match.matchHistory.scoreHistory;
    for (const std::size_t before = deals.size(); deals.size() == before;) {
        game.step();
    }
}

/// One deal played to its end by four computer players, with the cancelled deals before it. The
/// games go through the three variants in turn.
void engineDeal(benchmark::State& state) {
    int games = 0;
    Playout game(BeloteVariant::CLASSIC, games);
    for ([[maybe_unused]] auto iteration : state) {
        if (game.isOver()) {
            ++games;
            game = Playout(gameState::getPlayableVariant(games % 3).value(), games);
        }
        playOneDeal(game);
    }
    state.SetItemsProcessed(state.iterations());
}

/// The text of a game with ten finished deals.
void saveText(benchmark::State& state) {
    constexpr int DEALS = 10;
    Playout game(BeloteVariant::COINCHE, 1);
    game.match.beloteMatchConfiguration->targetScore *= DEALS;
    for (int deal = 0; deal < DEALS; ++deal) {
        playOneDeal(game);
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(gameState::SavedGame::write(game.match));
    }
}

BENCHMARK(engineDeal)->Name("engine_deal")->Unit(benchmark::kMicrosecond);
BENCHMARK(saveText)->Name("save_text")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace belote
