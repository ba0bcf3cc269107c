/*
 * Keeps the monkey's latest steps in a bounded queue and prints them, or the totals, on request.
 */
#include "monkey/Journal.h"

#include <fmt/core.h>

namespace belote {
namespace {

constexpr std::size_t LINES_KEPT = 40;

} // namespace

void Journal::note(std::string line) {
    // Lines come in one at a time, so dropping the oldest at 40 keeps the queue from growing
    // further.
    if (lastLines.size() == LINES_KEPT) {
        lastLines.pop_front();
    }
    lastLines.push_back(std::move(line));
}

void Journal::printFailure() const {
    fmt::print(stderr, "Seed {} failed at step {} ({}). The last steps:\n", seed, steps,
               installation);
    for (const std::string& line : lastLines) {
        fmt::print(stderr, "  {}\n", line);
    }
}

void Journal::printTotals() const {
    fmt::print("{} steps, {} deals, {} games\n", steps, deals, games);
    std::fflush(stdout);
}

} // namespace belote
