// A player who only wants to play: from wherever the application stands, each move leads towards
// the end of a game.
#pragma once

#include "harness/TablePlayer.h"

namespace belote {

class PlainPlayer {
public:
    PlainPlayer(AppHarness& app, std::uint64_t seed)
        : _app(app), _random(seed), _table(app, seed) {}

    /// One tap, key or wait. A wait also ends when something opens or closes. Throws when the
    /// application is stuck: the control cannot be reached, or the wait would never end.
    void move();

private:
    [[nodiscard]] bool isInterrupted() const;
    void goTowardsTable(std::string_view from);
    void followTutorial();
    void play();
    void waitFor(const std::function<bool()>& condition);

    AppHarness& _app;
    platform::RandomSource _random;
    TablePlayer _table;
};

} // namespace belote
