/*
 * Lays out a WAV file in memory as nested chunks and writes it in one go. The format and data
 * chunks become the body of the outer RIFF chunk, so each size is taken from a finished body.
 */
#include "baker/sounds/WaveFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace belote {
namespace {

constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t SAMPLE_BYTES = 2;
constexpr std::uint16_t SAMPLE_BITS = 16;

template <typename Unsigned>
std::string littleEndian(Unsigned value) {
    std::string bytes;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        // The lowest byte comes first: 44100 is 0xAC44, so as 32 bits it becomes 44 AC 00 00.
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& body) {
    // The size counts the body alone, without the tag and the size field.
    return tag + littleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

std::string formatChunk() {
    return chunk("fmt ", littleEndian(PCM_FORMAT) + littleEndian(CHANNELS) +
                             littleEndian<std::uint32_t>(Clip::SAMPLE_RATE) +
                             littleEndian<std::uint32_t>(Clip::SAMPLE_RATE * SAMPLE_BYTES) +
                             littleEndian(SAMPLE_BYTES) + littleEndian(SAMPLE_BITS));
}

std::string dataChunk(const Clip& clip) {
    std::string bytes;
    for (const double sample : clip.samples()) {
        // A sample of 0.5 gives 16383.5, rounded to 16384. The cast below turns negative levels
        // into two's complement, so -1 is written as FF FF.
        const long level = std::lround(sample * std::numeric_limits<std::int16_t>::max());
        bytes += littleEndian(static_cast<std::uint16_t>(level));
    }
    return chunk("data", bytes);
}

} // namespace

void writeWaveFile(const Clip& clip, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file << chunk("RIFF", "WAVE" + formatChunk() + dataChunk(clip));
    // Closing flushes the buffer, so the check below also catches a late write error.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace belote
