// The saved game against a killed process and against a data folder that takes no writes.
#include "engine/SavedGame.h"
#include "model/GameEvents.h"
#include "model/PersistentDataHelper.h"
#include "selfplay/game/HeadlessGame.h"
#include "support/RuntimeTest.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

namespace belote {
namespace {

namespace fs = std::filesystem;

class Durability : public RuntimeTest {
protected:
    static void save(std::string text) {
        PersistentDataHelper::saveData(PersistentDataHelper::OFFLINE_MATCH, std::move(text));
    }

    /// What a new run finds. The run after that has not opened the store yet.
    std::optional<std::string> reopen() {
        restartRuntime();
        auto text = PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH);
        restartRuntime();
        return text;
    }

    std::ptrdiff_t fileCount() const {
        return std::distance(fs::directory_iterator(dataDir.path()), {});
    }
};

class KilledWhileSaving : public Durability {
protected:
    /// As long as a saved game, and unlike the saves around it from end to end.
    static std::string numberedSave(int number) {
        return std::to_string(number) +
               std::string(20'000 + number % 7 * 30'000, 'a' + number % 26);
    }

    /// Has another process make the saves after `last` until it is killed, that long after its
    /// first. Gives the number of the last one that it knew to be written.
    static int saveUntilKilled(int last, platform::Duration lifetime) {
        std::array<int, 2> channel{};
        const pid_t saver = pipe(channel.data()) == 0 ? fork() : -1;
        if (saver < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (saver == 0) {
            do {
                save(numberedSave(++last));
            } while (write(channel[1], &last, sizeof last) > 0);
            _exit(EXIT_FAILURE);
        }
        close(channel[1]);
        const auto hear = [&] { return read(channel[0], &last, sizeof last) > 0; };
        EXPECT_TRUE(hear());
        std::this_thread::sleep_for(lifetime);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (hear()) {
        }
        close(channel[0]);
        return last;
    }
};

// Other moments at every run: --gtest_repeat=10 makes a thousand kills.
TEST_F(KilledWhileSaving, TheStoreHoldsTheOldSaveOrTheNew) {
    constexpr int KILLS = 100;
    constexpr int MAX_LIFETIME_MICROSECONDS = 10'000;
    platform::RandomSource random(platform::RandomSource::systemSeed());
    int last = 0;
    int newSaves = 0;
    int temporaryFiles = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        last = saveUntilKilled(last, platform::Duration(random.below(MAX_LIFETIME_MICROSECONDS)));
        const auto found = reopen();
        if (found != numberedSave(last)) {
            ASSERT_TRUE(found == numberedSave(++last)) << "after kill " << kill;
            ++newSaves;
        }
        ASSERT_LE(fileCount(), 2);
        temporaryFiles += fileCount() == 2 ? 1 : 0;
    }
    save("the next save");
    EXPECT_EQ(fileCount(), 1);
    fmt::print("{} kills: {} left the old save, {} the new; {} left a temporary file\n", KILLS,
               KILLS - newSaves, newSaves, temporaryFiles);
}

/// The data folder is a small file system that only this process sees.
class SmallDisk : public Durability {
protected:
    void SetUp() override {
        if (const auto missing = mountDataFolder()) {
            GTEST_SKIP() << *missing;
        }
        save(OLD_SAVE);
    }

    /// What was missing, when the data folder could not be given a file system of its own.
    std::optional<std::string> mountDataFolder() const {
        const auto failure = [](std::string_view what) {
            return fmt::format("{} ({})", what, std::strerror(errno));
        };
        if (unshare(CLONE_NEWNS) != 0) {
            return failure("It takes the right to mount: root, or CAP_SYS_ADMIN");
        }
        // Else the mount would also show, and stay, where the mount that holds the folder is
        // shared with the namespace that the test was started in.
        const auto holder = mountPointOf(dataDir.path());
        if (mount(nullptr, holder.c_str(), nullptr, MS_PRIVATE, nullptr) != 0) {
            return failure(fmt::format("{} is not a mount point, as in a chroot, so the mount "
                                       "that holds the data folder cannot be made private",
                                       holder.string()));
        }
        if (mount("tmpfs", dataDir.path().c_str(), "tmpfs", 0, "size=1m") != 0) {
            return failure("A tmpfs cannot be mounted on the data folder");
        }
        return std::nullopt;
    }

    /// The top of the mount that holds the folder, or / when that is above the root of this
    /// process.
    static fs::path mountPointOf(fs::path folder) {
        const auto mountOf = [](const fs::path& path) {
            struct statx status {};
            statx(AT_FDCWD, path.c_str(), 0, STATX_MNT_ID, &status);
            return status.stx_mnt_id;
        };
        while (folder.has_relative_path() && mountOf(folder.parent_path()) == mountOf(folder)) {
            folder = folder.parent_path();
        }
        return folder;
    }

    void TearDown() override { umount(dataDir.path().c_str()); }

    /// Plays a game to its end, saving at every turn as the table does.
    void expectPlayToGoOnWith(std::errc failure) {
        std::size_t saves = 0;
        {
            HeadlessGame game;
            game.wiring.handle(TableEvent::SAVE_SINGLE_PLAYER_GAME, [&] {
                save(gameState::SavedGame::write(game.match()));
                ++saves;
            });
            for (game.start(0); !game.isOver(); game.catchUp()) {
                game.player.decide();
            }
        }
        EXPECT_GT(saves, 0U);
        EXPECT_EQ(logged.errors.size(), saves);
        EXPECT_EQ(reopen(), OLD_SAVE);
        EXPECT_THAT(std::exchange(logged.errors, {}),
                    testing::Each(testing::HasSubstr(std::make_error_code(failure).message())));
    }

    static constexpr const char* OLD_SAVE = "the old save";
};

TEST_F(SmallDisk, PlayGoesOnWhenItIsReadOnly) {
    ASSERT_EQ(mount(nullptr, dataDir.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    expectPlayToGoOnWith(std::errc::read_only_file_system);
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(SmallDisk, PlayGoesOnWhenItIsFull) {
    // A page stays free, so that every write fails half-way.
    constexpr std::size_t PAGE = 4096;
    std::ofstream(dataDir.path() / "filler")
        << std::string(fs::space(dataDir.path()).available - PAGE, 'x');
    expectPlayToGoOnWith(std::errc::no_space_on_device);
    EXPECT_EQ(fileCount(), 2);
}

} // namespace
} // namespace belote
