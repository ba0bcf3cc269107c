// The four kinds of bytes that the game reads without having to trust them, as fuzz targets.
#pragma once

#include "fuzz/targets/Mutator.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace belote::fuzz {

struct Target {
    std::string_view name;
    /// Hands the input to the game's own code. Whatever it throws is a fault of the game.
    void (*run)(std::string_view input);
    /// Sound inputs, as the game itself makes them.
    std::vector<std::string> (*seeds)();
    /// A changed input that mostly keeps its outer format, and so gets past the parser.
    std::string (*mutate)(std::string_view input, Mutator& mutator);
};

extern const Target SAVED_GAME;
extern const Target RESPONSE_FRAME;
extern const Target STORE_FILE;
extern const Target CAMPAIGN_REPLY;

inline constexpr std::array TARGETS{&SAVED_GAME, &RESPONSE_FRAME, &STORE_FILE, &CAMPAIGN_REPLY};

inline void require(bool promise, const std::string& otherwise) {
    if (!promise) {
        throw std::logic_error(otherwise);
    }
}

} // namespace belote::fuzz
