// The game, in a window of the desktop.

#include "app/Main.h"

#include "platform/core/Log.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/Host.h"
#include "platform/extensions/StandIns.h"

#include <CLI/CLI.hpp>

namespace {

constexpr std::string_view FOLDER_NAME = "belote";
constexpr int SHORTEST_SIDE = 120;
constexpr int LONGEST_SIDE = 8192;
constexpr int HIGHEST_DPI = 1000;

struct Arguments {
    std::pair<int, int> screen{platform::Capabilities().screenWidth,
                               platform::Capabilities().screenHeight};
    int dpi = platform::Capabilities().screenDpi;
    std::string dataDir;
    bool standIns = false;
    bool verbose = false;
};

void describe(CLI::App& app, Arguments& arguments) {
    const auto [width, height] = arguments.screen;
    app.set_version_flag("--version", "Belote " BELOTE_VERSION);
    app.add_option("--screen", arguments.screen,
                   "The screen in pixels; a shape outside 9:16 to 3:4 gets bars")
        ->delimiter('x')
        ->check(CLI::Range(SHORTEST_SIDE, LONGEST_SIDE))
        ->option_text(fmt::format("WxH [{}x{}]", width, height));
    app.add_option("--dpi", arguments.dpi, "The screen's density")
        ->check(CLI::Range(1, HIGHEST_DPI))
        ->option_text(fmt::format("N [{}]", arguments.dpi));
    app.add_option("--data-dir", arguments.dataDir,
                   "Where the game and the settings are saved [~/.local/share/belote]")
        ->option_text("DIR");
    app.add_flag("--stand-ins", arguments.standIns,
                 "Use local stand-ins for the ads and the other native extensions");
    app.add_flag("--verbose", arguments.verbose, "Write the developer log to standard error");
}

platform::RuntimeOptions optionsFor(const Arguments& arguments) {
    namespace host = platform::host;
    const auto [width, height] = arguments.screen;
    return {.applicationDir = host::applicationFolder(FOLDER_NAME),
            .dataDir = arguments.dataDir.empty() ? host::dataFolder(FOLDER_NAME)
                                                 : std::filesystem::absolute(arguments.dataDir),
            .capabilities = host::capabilities(width, height, arguments.dpi),
            .descriptor = {"Belote", BELOTE_VERSION},
            .settings = host::variables("BELOTE_"),
            .seed = platform::RandomSource::systemSeed(),
            .startTime =
                std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())};
}

int play(const Arguments& arguments) {
    const platform::RuntimeOptions options = optionsFor(arguments);
    const auto [width, height] = arguments.screen;
    platform::FrameLoop loop(options, {static_cast<double>(width), static_cast<double>(height)});
    platform::Runtime runtime(options);
    runtime.devices = loop.makeDevices();
    if (arguments.standIns) {
        platform::installStandIns();
    }
    std::optional<belote::Main> application;
    runtime.require([&] { application.emplace(); });
    return loop.run();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Belote, against three computer players.", "belote");
    Arguments arguments;
    describe(app, arguments);
    CLI11_PARSE(app, argc, argv);

    platform::log::setVerbose(arguments.verbose);
    platform::host::returnFreedMemory();
    try {
        return play(arguments);
    } catch (const std::exception& failure) {
        platform::log::error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
