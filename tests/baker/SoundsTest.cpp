/*
 * Bakes all sounds into a temporary folder and judges the bytes of the written files. bake()
 * gathers them by name, and magnitudes() turns one file into the absolute levels of its samples.
 * On these rest the checks of format, loudness and silent ends, while repeatability is checked on
 * the raw bytes.
 */
#include "baker/sounds/Sounds.h"

#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace belote {
namespace {

using namespace std::string_literals;

constexpr std::size_t HEADER_BYTES = 44;

/// The bytes of every file of a fresh bake, by name.
std::map<std::string, std::string> bake() {
    // The folder lasts only for this call, so the contents are read into the map and no paths are
    // returned.
    const platform::TemporaryFolder folder;
    bakeSounds(folder.path());
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "sounds")) {
        // An unreadable file becomes an empty text, which the size check in the test below then
        // reports under its name.
        files[entry.path().filename()] = platform::readFile(entry.path()).value_or("");
    }
    return files;
}

std::vector<int> magnitudes(const std::string& wave) {
    std::vector<int> result;
    // Samples are two bytes with the low one first. Only the high byte carries the sign: low 0 and
    // high 0xFF give -1 × 256 + 0, a magnitude of 256. A lone last byte is skipped.
    for (std::size_t i = HEADER_BYTES; i + 1 < wave.size(); i += 2) {
        const auto low = static_cast<std::uint8_t>(wave[i]);
        result.push_back(std::abs(static_cast<std::int8_t>(wave[i + 1]) * 256 + low));
    }
    return result;
}

TEST(Sounds, AreAudibleWithHeadroomAndSilentAtBothEnds) {
    // The s suffix keeps the zero bytes inside the text; as a plain C string it would end at the
    // first. The comparison starts at byte 8, past the file's length, which differs between
    // sounds.
    const std::string mono16BitsAt44100 =
        "WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data"s;
    const auto files = bake();
    EXPECT_EQ(files.size(), 15);
    for (const auto& [name, wave] : files) {
        SCOPED_TRACE(name);
        ASSERT_GT(wave.size(), HEADER_BYTES);
        EXPECT_EQ(wave.substr(8, mono16BitsAt44100.size()), mono16BitsAt44100);
        const std::vector<int> levels = magnitudes(wave);
        // The loudest sample must lie above 4095 and no higher than 16384, about half of full
        // scale. Zero at both ends avoids a click when a sound starts or stops.
        EXPECT_GT(std::ranges::max(levels), INT16_MAX / 8);
        EXPECT_LE(std::ranges::max(levels), INT16_MAX / 2 + 1);
        EXPECT_EQ(levels.front(), 0);
        EXPECT_EQ(levels.back(), 0);
    }
}

TEST(Sounds, AreTheSameAtEveryBake) {
    // Compared as a plain truth value, so a difference does not print whole waves.
    EXPECT_TRUE(bake() == bake());
}

TEST(Sounds, AFileThatCannotBeWrittenFailsTheBake) {
    const platform::TemporaryFolder folder;
    // A folder standing where the file should go makes opening it for writing fail.
    std::filesystem::create_directories(folder.path() / "sounds/SoundVictory.wav");
    EXPECT_THROW(bakeSounds(folder.path()), std::runtime_error);
}

} // namespace
} // namespace belote
