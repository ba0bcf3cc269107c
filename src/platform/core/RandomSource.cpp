/*
 * Draws from a 64-bit Mersenne Twister, where next, below and fork each take one value and so move
 * the same sequence on.
 */
#include "platform/core/RandomSource.h"

#include <cassert>
#include <random>

namespace platform {

struct RandomSource::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

RandomSource::RandomSource(std::uint64_t seed) : _generator(std::make_unique<Generator>(seed)) {}
RandomSource::RandomSource(RandomSource&&) noexcept = default;
RandomSource& RandomSource::operator=(RandomSource&&) noexcept = default;
// Defined here because deleting the generator needs its complete type.
RandomSource::~RandomSource() = default;

std::uint64_t RandomSource::systemSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

double RandomSource::next() {
    // The top 53 bits fill a double exactly. The standard distributions differ between libraries.
    return static_cast<double>((*_generator)() >> 11U) * 0x1p-53;
}

int RandomSource::below(int count) {
    assert(count > 0);
    // A draw of 0.75 with a count of 6 gives 4.5, cut to 4.
    return static_cast<int>(next() * count);
}

RandomSource RandomSource::fork() {
    return RandomSource((*_generator)());
}

} // namespace platform
