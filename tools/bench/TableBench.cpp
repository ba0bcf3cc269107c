// What a frame of the table costs us: moving the clock on and building the batches.
#include "harness/TablePlayer.h"
#include "platform/display/Frame.h"

#include <benchmark/benchmark.h>

namespace belote {
namespace {

using namespace std::chrono_literals;

constexpr platform::Duration FRAME_TIME = 16'667us;

/// One frame of Coinche at 720x1280 in which something moves, from the dealing to the last trick.
void tableFrame(benchmark::State& state) {
    AppHarness app;
    TablePlayer player(app);
    player.startGame(protocol::COINCHE);
    platform::Display& display = platform::Display::current();
    std::size_t switches = 0;
    std::size_t mostSwitches = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!display.isAnimating()) {
            state.PauseTiming();
            player.playGamesUntil([&display] { return display.isAnimating(); });
            state.ResumeTiming();
        }
        display.advance(FRAME_TIME);
        // Each batch binds its texture once.
        const std::size_t batches = app.frame().batches.size();
        switches += batches;
        mostSwitches = std::max(mostSwitches, batches);
    }
    state.counters["texture_switches"] = {static_cast<double>(switches),
                                          benchmark::Counter::kAvgIterations};
    state.counters["most_texture_switches"] = static_cast<double>(mostSwitches);
}

BENCHMARK(tableFrame)->Name("table_frame")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace belote
