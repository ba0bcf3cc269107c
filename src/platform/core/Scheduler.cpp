/*
 * Keeps timers in a map sorted by due time and runs them as advance moves the clock. The map holds
 * weak pointers, so a cancelled timer's entry stays until advance reaches it and drops it.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>

namespace platform {

Handle Scheduler::after(Duration delay, Callback callback) {
    return schedule(std::max(delay, Duration::zero()), std::nullopt, std::move(callback));
}

Handle Scheduler::every(Duration interval, Callback callback) {
    assert(interval > Duration::zero());
    return schedule(interval, interval, std::move(callback));
}

Handle Scheduler::schedule(Duration delay, std::optional<Duration> interval, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->interval = interval;
    _timers.emplace(_now + delay, timer);
    return Handle(std::move(timer));
}

void Scheduler::advance(Duration elapsed) {
    const Duration end = _now + elapsed;
    // The first entry is looked up afresh each round, since a callback may add a timer that falls
    // due within this same advance.
    while (!_timers.empty() && _timers.begin()->first <= end) {
        const auto entry = _timers.extract(_timers.begin());
        const auto timer = lockActive(entry.mapped());
        if (!timer) {
            continue;
        }
        // After a skip to 50, a timer due at 30 runs at 50, and with an interval of 20 next at 70.
        _now = std::max(_now, entry.key());
        if (timer->interval) {
            _timers.emplace(_now + *timer->interval, timer);
        } else {
            // Marked over before the call, so its handle already reads inactive inside the
            // callback.
            timer->active = false;
        }
        log::guarded(timer->callback);
    }
    _now = end;
}

std::optional<Duration> Scheduler::untilNext() const {
    for (const auto& [due, timer] : _timers) {
        if (lockActive(timer)) {
            return std::max(due - _now, Duration::zero());
        }
    }
    return std::nullopt;
}

} // namespace platform
