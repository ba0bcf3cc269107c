// The fuzz targets without libFuzzer: a few sound and changed inputs, and those that found faults.
#include "fuzz/targets/Target.h"
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace belote::fuzz {
namespace {

std::string firstHalf(std::string_view bytes) {
    return std::string(bytes.substr(0, bytes.size() / 2));
}

TEST(FuzzTargets, TakeSoundAndChangedInputs) {
    constexpr int INPUTS = 10;
    Mutator mutator(1, firstHalf);
    for (const Target* target : TARGETS) {
        SCOPED_TRACE(target->name);
        const auto seeds = target->seeds();
        EXPECT_NO_THROW(target->run(seeds.front()));
        for (int input = 0; input < INPUTS; ++input) {
            EXPECT_NO_THROW(target->run(target->mutate(*mutator.pick(seeds), mutator)));
        }
    }
}

/// An input is kept as findings/<target>.<what it holds>.
TEST(FuzzTargets, TakeTheInputsThatOnceFoundAFault) {
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(FINDINGS_DIR)) {
        const auto target = std::ranges::find(TARGETS, file.path().stem().string(), &Target::name);
        ASSERT_NE(target, TARGETS.end()) << file;
        EXPECT_NO_THROW((*target)->run(platform::readFile(file).value())) << file;
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

} // namespace
} // namespace belote::fuzz
