// A stretch of mono sound that effects are mixed in, and the two voices they are made of:
// the rustle of paper and the ring of something struck.
#pragma once

#include <chrono>
#include <span>
#include <vector>

namespace belote {

using Seconds = std::chrono::duration<double>;

/// Noise heard through a band that glides from one pitch to another.
struct Rustle {
    Seconds length;
    Seconds swell; ///< How long it takes to reach its loudest.
    double fromHz;
    double toHz;
    unsigned seed;
};

/// One sine wave of a timbre.
struct Partial {
    double ratio; ///< Of its frequency to the note's.
    double gain;
    double damping; ///< How many times faster than the note it dies away.
};

class Clip {
public:
    static constexpr unsigned SAMPLE_RATE = 44100;

    /// Both voices start and end in silence and peak at 1.
    [[nodiscard]] static Clip rustle(const Rustle& shape);
    [[nodiscard]] static Clip strike(std::span<const Partial> timbre, double hz, Seconds length);

    /// Adds another clip, growing to hold it.
    Clip& mix(const Clip& other, Seconds start, double gain);

    /// This clip at the loudness that all effects share, with headroom for several at once.
    [[nodiscard]] Clip levelled() const;

    [[nodiscard]] std::span<const double> samples() const { return _samples; }

private:
    [[nodiscard]] double peak() const;
    [[nodiscard]] double loudness() const;
    [[nodiscard]] Clip scaled(double gain) const;

    std::vector<double> _samples;
};

} // namespace belote
