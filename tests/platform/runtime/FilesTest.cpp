#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Unlike `readFile`, reads one file even if another takes its name meanwhile.
std::optional<std::string> readOnce(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// Whether the thread waits, in the kernel, for a reader of the pipe that it opens to write.
bool waitsForAReader(pid_t thread) {
    std::ifstream channel("/proc/self/task/" + std::to_string(thread) + "/wchan");
    std::string waits;
    return std::getline(channel, waits) && waits == "wait_for_partner";
}

// A writer of the picture is held up at the start of its write: its temporary file is a pipe that
// no one reads. A save of another file goes on meanwhile.
TEST(ReplaceFile, WaitsForNoWriterOfAnotherFile) {
    const TemporaryFolder folder;
    const auto picture = folder.path() / "picture.store";
    const auto pipe = std::filesystem::path(picture) += ".new";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<pid_t> writer = 0;
    auto held = std::async(std::launch::async, [&] {
        writer = gettid();
        // Let go, it finds that a pipe cannot be synced.
        EXPECT_THROW(replaceFile(picture, "picture"), std::system_error);
    });
    // The bounds keep the test from hanging on a fault.
    const auto heldSince = std::chrono::steady_clock::now();
    while ((writer == 0 || !waitsForAReader(writer)) &&
           std::chrono::steady_clock::now() - heldSince < 30s) {
        std::this_thread::yield();
    }
    const bool wasHeld = waitsForAReader(writer);
    auto saved = std::async(std::launch::async,
                            [&folder] { replaceFile(folder.path() / "settings.store", "saved"); });
    const bool savedAtOnce = saved.wait_for(30s) == std::future_status::ready;
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    held.get();
    close(reader);
    saved.get();
    ASSERT_TRUE(wasHeld);
    EXPECT_TRUE(savedAtOnce);
    EXPECT_EQ(readFile(folder.path() / "settings.store"), "saved");
}

TEST(ReplaceFile, TwoWritersOfOneFileLeaveItWholeAndNothingBeside) {
    constexpr int WRITES = 30;
    constexpr std::size_t SIZE = 256 << 10;
    const TemporaryFolder folder;
    const auto file = folder.path() / "store";
    const std::string first(SIZE, 'a');
    const std::string second(SIZE / 2, 'b');
    std::atomic<int> writing = 2;
    const auto write = [&](const std::string& bytes) {
        try {
            for (int count = 0; count < WRITES; ++count) {
                replaceFile(file, bytes);
            }
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        --writing;
    };
    std::jthread one(write, std::cref(first));
    std::jthread other(write, std::cref(second));
    int reads = 0;
    while (writing > 0) {
        if (const auto found = readOnce(file)) {
            ASSERT_TRUE(found == first || found == second) << "a read of " << found->size();
            ++reads;
        }
    }
    one.join();
    other.join();
    const auto found = readFile(file);
    EXPECT_TRUE(found == first || found == second);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_GT(reads, 0);
}

} // namespace
} // namespace platform
