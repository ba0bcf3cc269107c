// belote-monkey: random input against the real application, on the virtual clock.
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

namespace {

using namespace belote;

/// Each installation ends with the proof that it is not stuck, and the next begins on an empty
/// data folder. The short ones bring more first runs.
constexpr std::array MOST_STEPS_PER_INSTALLATION{200, 5'000};

Journal& journal() {
    static Journal instance;
    return instance;
}

// Printing is not safe in a signal handler, but the process is lost anyway.
[[noreturn]] void reportCrash(int /*signal*/) {
    journal().printFailure();
    journal().printTotals();
    std::_Exit(1);
}

void watchForCrashes() {
    std::signal(SIGABRT, reportCrash);
#ifndef __SANITIZE_ADDRESS__
    std::signal(SIGSEGV, reportCrash);
#endif
}

void run(std::uint64_t steps) {
    platform::RandomSource random(journal().seed);
    while (journal().steps < steps) {
        const int most =
            MOST_STEPS_PER_INSTALLATION.at(random.below(MOST_STEPS_PER_INSTALLATION.size()));
        const std::uint64_t end = std::min(steps, journal().steps + 1 + random.below(most));
        journal().note("a new installation");
        Monkey monkey(random.below(std::numeric_limits<int>::max()), journal());
        while (journal().steps < end) {
            monkey.step();
        }
        monkey.finishGame();
    }
}

} // namespace

// After its report a sanitizer aborts, so that the last steps are printed too.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

int main(int argc, char** argv) {
    std::uint64_t steps = 0;
    CLI::App commandLine("Gives the application random input, and exits 1 on a broken invariant.");
    commandLine.add_option("--seed", journal().seed, "The same seed gives the same run")
        ->required();
    commandLine.add_option("--steps", steps, "How many inputs and waits")->required();
    CLI11_PARSE(commandLine, argc, argv);

    watchForCrashes();
    int status = 0;
    try {
        run(steps);
    } catch (const std::exception& failure) {
        journal().printFailure();
        fmt::print(stderr, "Broken: {}\n", failure.what());
        status = 1;
    }
    journal().printTotals();
    return status;
}
