// The whole road of a decision: request, server, frame, queue, handler and model.
#include "platform/runtime/Runtime.h"
#include "selfplay/game/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace belote {
namespace {

/// Games of the three variants in turn, without end.
struct EndlessGames {
    EndlessGames() { game.start(0); }

    void startNextIfOver() {
        if (game.isOver()) {
            game.start(++finished % 3);
        }
    }

    platform::Runtime runtime{{.seed = 1}};
    HeadlessGame game;
    int finished = 0;
};

/// One deal played to its end, with the cancelled deals before it.
void pipelineDeal(benchmark::State& state) {
    EndlessGames games;
    const auto& deals = games.game.match().matchHistory.scoreHistory;
    for ([[maybe_unused]] auto iteration : state) {
        games.startNextIfOver();
        for (const std::size_t before = deals.size(); deals.size() == before;) {
            games.game.player.decide();
            games.game.catchUp();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

/// One request with all the computer players' moves that follow: what a tap waits for.
void requestChain(benchmark::State& state) {
    EndlessGames games;
    for ([[maybe_unused]] auto iteration : state) {
        games.game.player.decide();
        state.PauseTiming();
        games.game.catchUp();
        games.startNextIfOver();
        state.ResumeTiming();
    }
}

BENCHMARK(pipelineDeal)->Name("pipeline_deal")->Unit(benchmark::kMicrosecond);
BENCHMARK(requestChain)->Name("request_chain")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace belote
