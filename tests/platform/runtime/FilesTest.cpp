#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Holds the lock of a file's writer, as another thread or process does while it writes the file.
class Writer {
public:
    explicit Writer(const std::filesystem::path& file)
        : _descriptor(
              open((file.string() + ".new").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_EQ(flock(_descriptor, LOCK_EX), 0);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { close(_descriptor); }

private:
    int _descriptor;
};

/// Unlike `readFile`, reads one file even if another takes its name meanwhile.
std::optional<std::string> readOnce(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

TEST(ReplaceFile, WaitsForNoWriterOfAnotherFile) {
    const TemporaryFolder folder;
    const Writer picture(folder.path() / "picture.store");
    auto saved = std::async(std::launch::async,
                            [&folder] { replaceFile(folder.path() / "settings.store", "saved"); });
    // Only a fault makes it wait at all; the bound keeps the test from hanging on one.
    ASSERT_EQ(saved.wait_for(60s), std::future_status::ready);
    saved.get();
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
