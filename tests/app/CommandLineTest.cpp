// The game's program as it is started, up to the point where it would open its window.
#include "platform/runtime/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>

namespace belote {
namespace {

using testing::HasSubstr;

// Starts the built program through a shell and compares its exit status and printed text with what
// is expected. The run helper gives each call a home folder of the test's own and a display that
// cannot open, and the result is kept in this structure. In these cases status 2 means a refused
// argument, 1 a data folder that cannot be used and 0 help.
struct Outcome {
    int status = -1;
    std::string output;
};

/// Runs the program with a display that cannot open, so that nothing waits on a window.
Outcome run(const std::string& arguments, const std::filesystem::path& home) {
    // With XDG_DATA_HOME unset, the default data folder depends on HOME alone. The arguments go in
    // unquoted, so the shell splits them and each case quotes its own paths; errors are merged
    // into the output that is read.
    const std::string command =
        fmt::format("env -u XDG_DATA_HOME HOME='{}' SDL_VIDEODRIVER=absent '{}' {} 2>&1",
                    home.string(), BELOTE_PROGRAM, arguments);
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    std::array<char, 256> buffer{};
    // A line longer than the buffer arrives in pieces, which appending joins again.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        outcome.output += buffer.data();
    }
    const int status = pclose(pipe);
    // An exit status exists only after a normal exit; otherwise -1 remains, which no case expects.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLine, EachBadValueIsRefusedWithWhatTheOptionTakes) {
    platform::TemporaryFolder home;
    const std::string file = (home.path() / "file").string();
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the program runs.
    std::ofstream(file) << "not a folder";
    const std::string notAFolder = fmt::format(" --data-dir '{}'", file);
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    // The highest dpi is half the screen's width: 360 at 720 pixels, so 361 is refused, and 180 at
    // 360, so 181 is. The cases that end with status 1 sit on such limits from the inside, such as
    // 1024 at 2048.
    const Case cases[] = {
        {"--screen abc", 2, "belote: --screen takes WIDTHxHEIGHT, such as 720x1280\n"},
        {"--screen 720x", 2, "--screen takes WIDTHxHEIGHT"},
        {"--screen x1280", 2, "--screen takes WIDTHxHEIGHT"},
        {"--screen 720x1280x2", 2, "--screen takes WIDTHxHEIGHT"},
        {"--screen 359x640", 2,
         "--screen takes a size 360 to 2064 pixels wide and at most 3840 high"},
        {"--screen 2070x2800", 2, "2070x2800 is not one"},
        {"--screen 720x900", 2, "720x900 is not one"},
        {"--screen 720x1850", 2, "720x1850 is not one"},
        {"--screen 1800x3900", 2, "1800x3900 is not one"},
        {"--screen 1280x720", 2, "1280x720 is not one"},
        {"--dpi abc", 2, "belote: --dpi takes a whole number of dots per inch, such as 320\n"},
        {"--dpi 361", 2, "--dpi takes 120 to 360 on a screen 720 pixels wide"},
        {"--dpi 119", 2, "--dpi takes 120 to 360"},
        {"--screen 360x640 --dpi 181", 2, "--dpi takes 120 to 180 on a screen 360 pixels wide"},
        {"--dpi", 2, "--dpi"},
        {"--colour red", 2, "--colour"},
        {"--data-dir ''", 2, "belote: --data-dir takes a folder, such as ~/.local/share/belote\n"},
        // These reach the data folder, so the screens they name were taken.
        {notAFolder, 1, fmt::format("belote: cannot keep data in {}: Not a directory\n", file)},
        {fmt::format("--data-dir '{}/below'", file), 1, "below: Not a directory"},
        {"--data-dir /proc/belote", 1, "cannot keep data in /proc/belote"},
        {"--screen 360x640" + notAFolder, 1, "cannot keep data"},
        {"--screen 480x800 --dpi 240" + notAFolder, 1, "cannot keep data"},
        {"--screen 2048x2732 --dpi 1024" + notAFolder, 1, "cannot keep data"},
        {"--screen 1080x2400 --dpi 540" + notAFolder, 1, "cannot keep data"},
        {"--dpi 120" + notAFolder, 1, "cannot keep data"},
    };
    for (const Case& expected : cases) {
        const Outcome outcome = run(expected.arguments, home.path());
        EXPECT_EQ(outcome.status, expected.status) << expected.arguments;
        EXPECT_THAT(outcome.output, HasSubstr(expected.message)) << expected.arguments;
    }
}

TEST(CommandLine, TheDefaultDataFolderIsProvedTooAndHelpIsNoError) {
    platform::TemporaryFolder home;
    // A plain file where a folder is needed blocks the default path below HOME.
    std::ofstream(home.path() / ".local") << "in the way";
    const Outcome blocked = run("", home.path());
    EXPECT_EQ(blocked.status, 1);
    EXPECT_THAT(blocked.output, HasSubstr("cannot keep data in"));

    // The blocking file is still there, yet help succeeds.
    const Outcome help = run("--help", home.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--screen WxH [720x1280]"));
}

} // namespace
} // namespace belote
