// A clock and the calls that wait on it.
#pragma once

#include "platform/core/Handle.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace platform {

using Duration = std::chrono::microseconds;

[[nodiscard]] constexpr Duration fromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

[[nodiscard]] constexpr double toSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// Time moves only through `advance`: the frame loop feeds it real time, a test any time it likes.
/// Calls run in the order of their due times, and of their scheduling when those are equal.
class Scheduler {
public:
    using Callback = std::function<void()>;

    /// Time since the clock was made; during a call, the time at which that call was due.
    [[nodiscard]] Duration now() const { return _now; }

    /// Calls once. With a delay of zero, that is as soon as the current work is over.
    Handle after(Duration delay, Callback callback);

    /// Calls every `interval`, which must be positive, until cancelled.
    Handle every(Duration interval, Callback callback);

    /// Moves time on and runs what falls due. An error that escapes a call is logged.
    void advance(Duration elapsed);

    /// Moves time on and leaves what falls due to the next `advance`.
    void skip(Duration elapsed) { _now += elapsed; }

    /// How long until the next call is due, if any waits.
    [[nodiscard]] std::optional<Duration> untilNext() const;

private:
    struct Timer : Pending {
        Callback callback;
        std::optional<Duration> interval;
    };

    Handle schedule(Duration delay, std::optional<Duration> interval, Callback callback);

    Duration _now{};
    std::multimap<Duration, std::weak_ptr<Timer>> _timers;
};

} // namespace platform
