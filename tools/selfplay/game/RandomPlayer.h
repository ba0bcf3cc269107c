// Stands in for the person at the table: reads the client's models and makes random legal
// decisions through the request objects.
#pragma once

#include "platform/core/RandomSource.h"
#include "platform/wiring/Wiring.h"

namespace belote {

class RandomPlayer {
public:
    RandomPlayer(const platform::Wiring& wiring, platform::RandomSource random)
        : _wiring(wiring), _random(std::move(random)) {}

    /// Sends one request. The client must have reached the player's turn notice.
    void decide();

private:
    [[nodiscard]] bool oneIn(int odds) { return _random.below(odds) == 0; }

    void decideTrump();
    void decideContract();
    void decideInTrick();
    void pass();

    const platform::Wiring& _wiring;
    platform::RandomSource _random;
};

} // namespace belote
