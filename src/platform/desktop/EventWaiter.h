// Lets the game's thread sleep until there is input, another thread calls, or time is up.
#pragma once

#include "platform/desktop/Mailbox.h"

#include <thread>

namespace platform {

/// Needs SDL's video subsystem. While one lives, SIGINT and SIGTERM arrive as SDL's quit event.
class EventWaiter {
public:
    EventWaiter();
    ~EventWaiter();

    /// Leaves the events in SDL's queue.
    void wait(std::chrono::milliseconds limit);

    /// Ends the present wait, or else the next, with an `SDL_USEREVENT`. For any thread.
    void wake();

private:
    void push(std::uint32_t eventType);

    /// On a driver without windows, SDL would wait by looking for input every millisecond.
    bool _driverCanWait;
    Mailbox _pushes;
    std::jthread _signalWatcher;
};

} // namespace platform
