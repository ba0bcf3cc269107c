/*
 * Checks the order and timing of scheduled calls, their cancellation through handles, and the
 * handling of exceptions. Time moves only through advance, so no test really waits.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Scheduler, RunsCallsAtTheirOwnTimesWithinOneLongStep) {
    Scheduler clock;
    std::vector<Duration> times;
    const auto note = [&] { times.push_back(clock.now()); };
    Handle chained;
    const Handle repeating = clock.every(400ms, note);
    // The call at 500 ms schedules another for 600 ms, which falls between the repeats at 400 and
    // 800 ms of the same step. The next repeat is due at 1200 ms, hence the 200 ms left at the
    // end.
    const Handle once = clock.after(500ms, [&] { chained = clock.after(100ms, note); });

    clock.advance(1s);

    EXPECT_EQ(times, (std::vector<Duration>{400ms, 600ms, 800ms}));
    EXPECT_FALSE(once.active());
    EXPECT_EQ(clock.untilNext(), 200ms);
}

TEST(Scheduler, ATimerWhoseOwnerIsGoneNeitherRunsNorWakesTheLoop) {
    Scheduler clock;
    {
        // Leaving the block destroys the handle and thereby cancels the timer.
        const Handle timer = clock.every(1s, [] { FAIL(); });
    }
    EXPECT_EQ(clock.untilNext(), std::nullopt);
    clock.advance(5s);
}

TEST(Scheduler, LogsAnErrorAndGoesOn) {
    const LogCapture logged;
    Scheduler clock;
    bool ran = false;
    const Handle failing = clock.after(1s, [] { throw std::runtime_error("broken"); });
    const Handle next = clock.after(1s, [&] { ran = true; });

    clock.advance(1s);

    EXPECT_TRUE(ran);
    EXPECT_EQ(logged.errors, std::vector<std::string>{"broken"});
}

} // namespace
} // namespace platform
