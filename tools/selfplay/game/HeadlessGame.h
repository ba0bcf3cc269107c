// The application's server, requests, queue, handlers and models, wired as in the game but without
// a screen. It runs on the current runtime, whose clock it moves.
#pragma once

#include "engine/Match.h"
#include "selfplay/game/RandomPlayer.h"

namespace belote {

class HeadlessGame {
public:
    HeadlessGame();

    /// Leaves the table and joins a new game of that variant.
    void start(int variant);

    /// Leaves the table, restores the saved game and joins it.
    void resume(std::string_view savedText);

    /// Lets the client replay every response that waits.
    void catchUp();

    /// Whether the client has reached the end-of-game screen.
    [[nodiscard]] bool isOver() const { return _over; }

    /// Whether the client's score bar and end-of-game screen hold the engine's totals.
    [[nodiscard]] bool clientHoldsTotals() const;

    [[nodiscard]] gameState::Match& match() const { return wiring.get<gameState::Match>(); }

    platform::Wiring wiring;
    RandomPlayer player;
    /// Emitted between the restore and the join of `resume`.
    platform::Signal<> restored;

private:
    void leave();
    void join(int variant);

    bool _over = false;
};

} // namespace belote
