// Uniform random numbers; the same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);
    RandomSource(RandomSource&&) noexcept;
    RandomSource& operator=(RandomSource&&) noexcept;
    ~RandomSource();

    /// A seed drawn from the operating system.
    [[nodiscard]] static std::uint64_t systemSeed();

    /// A real in [0, 1).
    [[nodiscard]] double next();

    /// A whole number from 0 to `count` - 1.
    [[nodiscard]] int below(int count);

    /// A new source seeded from this one, whose numbers later draws here do not change.
    [[nodiscard]] RandomSource fork();

private:
    struct Generator; // Keeps <random>, a slow header, out of every file that draws a number.

    std::unique_ptr<Generator> _generator;
};

} // namespace platform
