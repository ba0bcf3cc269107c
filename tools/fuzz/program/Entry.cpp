// belote-fuzz --target=NAME CORPUS [libFuzzer's options]: the functions that libFuzzer calls.
#include "fuzz/targets/Target.h"
#include "platform/runtime/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

// Connects libFuzzer to the fuzz targets. LLVMFuzzerInitialize comes first and sets the target and
// its seeds, on which the other entry points rely. LLVMFuzzerTestOneInput hands an input to the
// target, and LLVMFuzzerCustomMutator has the target make a new input out of an old one or a seed.
// LLVMFuzzerMutate is supplied by libFuzzer and is reached through mutateBytes when plain byte
// changes are wanted.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace belote::fuzz;

const Target* target = nullptr;
std::vector<std::string> seeds;

std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::string mutateBytes(std::string_view bytes) {
    constexpr std::size_t ROOM_TO_GROW = 64;
    std::vector<std::uint8_t> buffer(bytes.begin(), bytes.end());
    // The spare bytes let the input grow: one of 10 bytes may come back with up to 74.
    buffer.resize(bytes.size() + ROOM_TO_GROW);
    return std::string(
        asText(buffer.data(), LLVMFuzzerMutate(buffer.data(), bytes.size(), buffer.size())));
}

void writeSeeds(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : seeds) {
        platform::replaceFile(corpus / fmt::format("seed-{}", ++number), seed);
    }
}

} // namespace

/// Picks the target, and seeds the corpus unless single inputs are to be run again.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::vector<std::string_view> arguments(*argv, *argv + *argc);
    const auto named = std::ranges::find_if(TARGETS, [&](const Target* candidate) {
        // The count is tested first, since arguments[1] here and arguments[2] below need both to
        // be present.
        return arguments.size() > 2 && arguments[1] == fmt::format("--target={}", candidate->name);
    });
    if (named == TARGETS.end()) {
        fmt::print(stderr, "usage: belote-fuzz --target=NAME FOLDER|FILE [libFuzzer's options]\n");
        std::exit(EXIT_FAILURE);
    }
    target = *named;
    seeds = target->seeds();
    if (std::filesystem::is_directory(arguments[2])) {
        writeSeeds(arguments[2]);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(asText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    Mutator mutator(seed, mutateBytes);
    // The corpus fills with inputs that are refused early, so half of the changes start afresh.
    std::string mutated =
        target->mutate(mutator.oneIn(2) ? *mutator.pick(seeds) : asText(data, size), mutator);
    // The buffer of libFuzzer holds maxSize bytes, so a longer result is cut.
    mutated.resize(std::min(mutated.size(), maxSize));
    // The old input is overwritten only now, because the target's mutation may have been reading
    // it through a view.
    std::ranges::copy(mutated, data);
    return mutated.size();
}
