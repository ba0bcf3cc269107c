// What the monkey has got through, and its last steps, from which a failure is understood.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace belote {

struct Journal {
    /// A step is noted before it is made, so that one that crashes is the last line.
    void note(std::string line);

    void printFailure() const;
    void printTotals() const;

    std::uint64_t seed = 0;
    std::uint64_t steps = 0;
    /// Those that were played out to their result.
    std::uint64_t deals = 0;
    std::uint64_t games = 0;
    std::string installation;
    std::deque<std::string> lastLines;
};

} // namespace belote
