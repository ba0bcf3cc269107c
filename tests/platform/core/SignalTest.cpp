/*
 * Checks that a signal copes with listeners that connect, cancel or even destroy it during an
 * emission.
 */
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Signal, ListenersMayChangeTheListWhileItRuns) {
    Signal<> signal;
    std::string calls;
    Handle first;
    Handle second;
    Handle late;
    // This listener cancels itself and then still reads its captured name, so its captures must
    // outlive the running call. The cancelled second never runs, and late, connected during the
    // first emission, is first called by the next one.
    first = signal.connect([&, name = std::string("the first, by a name too long to be inline;")] {
        first.cancel();
        second.cancel();
        late = signal.connect([&] { calls += "late;"; });
        calls += name;
    });
    second = signal.connect([&] { calls += "second;"; });

    signal.emit();
    signal.emit();

    EXPECT_EQ(calls, "the first, by a name too long to be inline;late;");
}

TEST(Signal, AListenerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<int>>();
    // The emission must end once its signal is gone, and the remaining handle must report itself
    // inactive.
    const Handle destroyer = signal->connect([&](int) { signal.reset(); });
    const Handle other = signal->connect([](int) { FAIL(); });

    signal->emit(1);

    EXPECT_FALSE(other.active());
}

} // namespace
} // namespace platform
