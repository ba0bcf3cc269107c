/*
 * Checks that a key-value store keeps its records across runs and copes with failed writes,
 * impossible folders and damaged files. Tests change one store and look at the disk through a
 * second one of the same name, which finds only what has been written. Changes wait in memory
 * until a flush, a turn of the timers or the store's destruction.
 */
#include "platform/runtime/LocalStore.h"

#include "support/RuntimeTest.h"

#include <sys/resource.h>

#include <csignal>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// While it lives no file can grow beyond a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops, to 8 bytes; keeping the hard one lets the destructor raise it
        // again.
        const rlimit full{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // As a member initialiser this runs before the constructor's body, so the signal is ignored
    // before the limit falls. Otherwise a write past the limit would end the process instead of
    // failing.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

class LocalStoreTest : public RuntimeTest {
protected:
    /// What a run that started now would find.
    static std::optional<std::string> onDisk(std::string_view key) {
        return std::optional<std::string>(LocalStore("test").get(key));
    }

    /// Where the store named "test" keeps its records.
    fs::path storeFile() const { return options.dataDir / "test.store"; }

    std::ptrdiff_t fileCount() const {
        return std::distance(fs::directory_iterator(dataDir.path()), {});
    }
};

TEST_F(LocalStoreTest, KeepsAnyBytesInAFolderThatItMakes) {
    options.dataDir /= "not/yet";
    restartRuntime();
    // An empty key, a key with a line feed and a NUL, and a value that looks like the file's own
    // end line try to confuse the format.
    const LocalStore::Records records{
        {"", "end\n"}, {"a\nb \0"s, ""}, {"large", std::string(4'000'000, '\xFF')}};

    LocalStore store("test");
    store.set("removed", "soon");
    for (const auto& [key, value] : records) {
        store.set(key, value);
    }
    store.set("removed", std::nullopt);
    store.set("never there", std::nullopt);
    store.flush();

    EXPECT_TRUE(LocalStore::decode(readFile(storeFile()).value()) == records);
}

TEST_F(LocalStoreTest, UnflushedChangesAreWrittenAfterTheCurrentWorkOrOnDestruction) {
    std::optional<LocalStore> store(std::in_place, "test");
    store->set("key", "first");
    EXPECT_EQ(onDisk("key"), std::nullopt);
    runtime->timers.advance({});
    EXPECT_EQ(onDisk("key"), "first");

    store->set("key", "second");
    store.reset();
    EXPECT_EQ(onDisk("key"), "second");
}

TEST_F(LocalStoreTest, AFailedWriteLeavesTheOldFileAndIsMadeGoodByTheNext) {
    LocalStore store("test");
    store.set("key", "old");
    store.flush();

    store.set("key", "new");
    {
        const FullDisk fullDisk;
        store.flush();
    }
    EXPECT_EQ(std::exchange(logged.errors, {}).size(), 1);
    EXPECT_EQ(store.get("key"), "new");
    EXPECT_EQ(onDisk("key"), "old");
    EXPECT_EQ(fileCount(), 1);

    // Nothing was set since the failure, so the store must have remembered that its change is
    // still unwritten.
    store.flush();
    EXPECT_EQ(onDisk("key"), "new");
}

TEST_F(LocalStoreTest, WorksInMemoryWhenItsFolderCannotBeMade) {
    options.dataDir /= "a file";
    replaceFile(options.dataDir, "");
    restartRuntime();
    {
        LocalStore store("test");
        store.set("key", "value");
        store.flush();
        EXPECT_EQ(store.get("key"), "value");
    }
    EXPECT_TRUE(logged.contains("could not be written"));
    logged.errors.clear();
}

TEST_F(LocalStoreTest, EveryUnreadableFileIsSetAside) {
    const auto file = storeFile();
    for (const char* damaged : {"first", "second"}) {
        replaceFile(file, damaged);
        // The temporary store is destroyed at the end of this statement, which writes the new
        // file.
        LocalStore("test").set("key", "value");
        EXPECT_EQ(std::exchange(logged.errors, {}).size(), 1);
        EXPECT_EQ(onDisk("key"), "value");
    }
    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), "first");
    EXPECT_EQ(readFile(file.string() + ".unreadable-2"), "second");
}

TEST(LocalStoreFile, OnlyAWholeOneIsAccepted) {
    const std::string whole = LocalStore::encode({{"key", "value"}, {"other", "end"}});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(LocalStore::decode(whole.substr(0, length))) << length;
    }
    EXPECT_FALSE(LocalStore::decode(whole + "x"));
    // In turn: a negative length, one of 2^64 - 1 that could wrap when added to a position, a key
    // without a value, a length beyond 64 bits, and a key given twice.
    for (const char* records : {"1 k\n-1 v\n", "1 k\n18446744073709551615 v\n", "1 k\n",
                                "1 k\n99999999999999999999999 v\n", "1 k\n1 v\n1 k\n1 w\n"}) {
        EXPECT_FALSE(LocalStore::decode("local store 1\n"s + records + "end\n")) << records;
    }
}

} // namespace
} // namespace platform
