#include "baker/sounds/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace belote {
namespace {

using namespace std::chrono_literals;
using std::numbers::pi;

constexpr Seconds STRIKE_ATTACK = 3ms;
/// A struck note falls by this many nepers over its length (about 43 dB).
constexpr double STRIKE_DECAY = 5;
constexpr double RUSTLE_DECAY = 2.5;
/// The last part of a voice, over which what is left of it is faded out.
constexpr double RELEASE_SHARE = 0.3;

/// The ear judges a short sound by its loudest moment of about this length.
constexpr Seconds LOUDNESS_WINDOW = 50ms;
constexpr double TARGET_LOUDNESS = 0.08; // -22 dBFS
constexpr double PEAK_CEILING = 0.5;     // -6 dBFS

std::size_t sampleCount(Seconds duration) {
    return static_cast<std::size_t>(std::lround(duration.count() * Clip::SAMPLE_RATE));
}

Seconds timeOf(std::size_t sample) {
    return Seconds{static_cast<double>(sample) / Clip::SAMPLE_RATE};
}

/// Rises from 0 to 1 without a corner at either end, since a corner is heard as a click.
double ease(double progress) {
    return (1 - std::cos(pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

double envelope(Seconds time, Seconds attack, Seconds length, double decay) {
    const double fall = std::max(0.0, (time - attack) / (length - attack));
    return ease(time / attack) * std::exp(-decay * fall) * ease((1 - fall) / RELEASE_SHARE);
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
    double filter(double input, double centreHz) {
        const double tuning = std::tan(pi * centreHz / Clip::SAMPLE_RATE);
        const double band = (_band + tuning * (input - _low)) / (1 + tuning * (tuning + WIDTH));
        _low += 2 * tuning * band;
        _band = 2 * band - _band;
        return band;
    }

private:
    static constexpr double WIDTH = 1.3;

    double _band = 0;
    double _low = 0;
};

} // namespace

Clip Clip::rustle(const Rustle& shape) {
    // The engine's output is fixed by the standard; that of the distributions is not.
    std::mt19937 random(shape.seed);
    // One filter alone lets through a hiss that tires the ear.
    BandPass first;
    BandPass second;
    Clip clip;
    for (std::size_t i = 0; i < sampleCount(shape.length); ++i) {
        const Seconds time = timeOf(i);
        const double noise = static_cast<double>(random()) / std::mt19937::max() - 0.5;
        const double hz = std::lerp(shape.fromHz, shape.toHz, time / shape.length);
        clip._samples.push_back(second.filter(first.filter(noise, hz), hz) *
                                envelope(time, shape.swell, shape.length, RUSTLE_DECAY));
    }
    return clip.scaled(1 / clip.peak());
}

Clip Clip::strike(std::span<const Partial> timbre, double hz, Seconds length) {
    Clip clip;
    for (std::size_t i = 0; i < sampleCount(length); ++i) {
        const Seconds time = timeOf(i);
        double sample = 0;
        for (const Partial& partial : timbre) {
            sample += partial.gain * std::sin(2 * pi * hz * partial.ratio * time.count()) *
                      envelope(time, STRIKE_ATTACK, length, STRIKE_DECAY * partial.damping);
        }
        clip._samples.push_back(sample);
    }
    return clip.scaled(1 / clip.peak());
}

Clip& Clip::mix(const Clip& other, Seconds start, double gain) {
    const std::size_t offset = sampleCount(start);
    _samples.resize(std::max(_samples.size(), offset + other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i) {
        _samples[offset + i] += gain * other._samples[i];
    }
    return *this;
}

Clip Clip::levelled() const {
    return scaled(std::min(TARGET_LOUDNESS / loudness(), PEAK_CEILING / peak()));
}

double Clip::peak() const {
    const auto [lowest, highest] = std::minmax_element(_samples.begin(), _samples.end());
    return std::max(-*lowest, *highest);
}

double Clip::loudness() const {
    const std::size_t window = sampleCount(LOUDNESS_WINDOW);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const double leaving = i < window ? 0 : _samples[i - window];
        energy += _samples[i] * _samples[i] - leaving * leaving;
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

Clip Clip::scaled(double gain) const {
    Clip clip;
    clip.mix(*this, 0s, gain);
    return clip;
}

} // namespace belote
