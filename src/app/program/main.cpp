// The game, in a window of the desktop.

#include "app/Main.h"

#include "platform/core/Log.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/Host.h"
#include "platform/extensions/StandIns.h"
#include "platform/runtime/ScreenLimits.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace {

// Names both the folder of the application's own files and the default data folder.
constexpr std::string_view FOLDER_NAME = "belote";
// The exit status for a command line that is refused; other failures end with `EXIT_FAILURE`.
constexpr int BAD_OPTION = 2;

/// The options as written; `check` reads them.
struct Arguments {
    // The numbers are kept as text, so `readNumber` decides what is valid and a wrong one gets
    // this program's own message.
    std::string screen;
    std::string dpi;
    std::string dataDir;
    bool standIns = false;
    bool verbose = false;
};

/// The options once read: a screen that can be presented and a folder to keep data in.
struct Settings {
    int width = platform::Capabilities().screenWidth;
    int height = platform::Capabilities().screenHeight;
    // The zero is only a placeholder: `check` puts in the default or the given density before it
    // asks for a refusal.
    int dpi = 0;
    std::filesystem::path dataDir;
    bool standIns = false;
};

// Sets a refused option apart from other failures. It derives from `std::runtime_error`, so its
// handler in `main` has to stand before the one for `std::exception`.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Only registers the options. The parser keeps references to the fields of `arguments`, which must
// therefore live until `parse` has filled them.
void describe(CLI::App& app, Arguments& arguments) {
    const platform::Capabilities usual;
    app.set_version_flag("--version", "Belote " BELOTE_VERSION);
    app.add_option("--screen", arguments.screen,
                   fmt::format("The screen in pixels, {} to {} wide, at most {} high, from {}",
                               platform::ScreenLimits::NARROWEST, platform::ScreenLimits::WIDEST,
                               platform::ScreenLimits::TALLEST, platform::ScreenLimits::shapes()))
        ->option_text(fmt::format("WxH [{}x{}]", usual.screenWidth, usual.screenHeight));
    app.add_option("--dpi", arguments.dpi,
                   "The screen's density; by default 320, or half the width when that is less")
        ->option_text("N");
    app.add_option("--data-dir", arguments.dataDir,
                   "Where the game and the settings are saved [~/.local/share/belote]")
        ->option_text("DIR");
    app.add_flag("--stand-ins", arguments.standIns,
                 "Use local stand-ins for the ads and the other native extensions");
    app.add_flag("--verbose", arguments.verbose, "Write the developer log to standard error");
}

/// The whole text is a number.
std::optional<int> readNumber(std::string_view text) {
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit, so the end must be checked as
    // well: "320" is read as 320, while "320dpi" stops after three characters and gives nothing.
    // Numbers too large for an `int` give nothing either. A minus sign is accepted, which leaves
    // the range to the caller.
    return failure == std::errc() && end == text.data() + text.size() && !text.empty()
               ? std::optional(number)
               : std::nullopt;
}

void readScreen(std::string_view text, Settings& settings) {
    // For "720x1280" the cross is at 3, which gives 720 and 1280. Without a cross the whole text
    // is taken as the width and the height is missing, so "720" is refused; in "720x1280x2" the
    // height reads "1280x2" and is refused as well.
    const std::size_t cross = text.find('x');
    const auto width = readNumber(text.substr(0, cross));
    const auto height =
        cross == std::string_view::npos ? std::nullopt : readNumber(text.substr(cross + 1));
    if (!width || !height) {
        throw BadOption("--screen takes WIDTHxHEIGHT, such as 720x1280");
    }
    settings.width = *width;
    settings.height = *height;
}

Settings check(const CLI::App& app, const Arguments& arguments) {
    Settings settings{.standIns = arguments.standIns};
    // The count tells an option that was left out from one given with an empty value: the first
    // keeps the default, the second is refused.
    if (app.count("--screen") > 0) {
        readScreen(arguments.screen, settings);
    }
    // The default density depends on the width, so the screen has to be read first.
    settings.dpi = platform::ScreenLimits::defaultDpi(settings.width);
    if (app.count("--dpi") > 0) {
        const auto dpi = readNumber(arguments.dpi);
        if (!dpi) {
            throw BadOption("--dpi takes a whole number of dots per inch, such as 320");
        }
        settings.dpi = *dpi;
    }
    // The limits are checked on the final values, so a given density that does not go with a
    // default screen is caught too.
    if (const std::string refusal =
            platform::ScreenLimits::refusal(settings.width, settings.height, settings.dpi);
        !refusal.empty()) {
        throw BadOption(refusal);
    }
    if (app.count("--data-dir") > 0 && arguments.dataDir.empty()) {
        throw BadOption("--data-dir takes a folder, such as ~/.local/share/belote");
    }
    // A relative folder is resolved against the working directory now, so a later change of that
    // directory cannot move the data.
    settings.dataDir = arguments.dataDir.empty() ? platform::host::dataFolder(FOLDER_NAME)
                                                 : std::filesystem::absolute(arguments.dataDir);
    return settings;
}

// The seed is drawn from the system at each call. The start time is floored to whole milliseconds,
// since a finer clock value does not convert to them implicitly.
platform::RuntimeOptions optionsFor(const Settings& settings) {
    namespace host = platform::host;
    return {.applicationDir = host::applicationFolder(FOLDER_NAME),
            .dataDir = settings.dataDir,
            .capabilities = host::capabilities(settings.width, settings.height, settings.dpi),
            .descriptor = {"Belote", BELOTE_VERSION},
            .settings = host::variables("BELOTE_"),
            .seed = platform::RandomSource::systemSeed(),
            .startTime =
                std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())};
}

int play(const Settings& settings) {
    const platform::RuntimeOptions options = optionsFor(settings);
    // The order of these locals matters: they are destroyed in reverse, the application first,
    // then the runtime it needs, then the loop that made the devices.
    platform::FrameLoop loop(
        options, {static_cast<double>(settings.width), static_cast<double>(settings.height)});
    platform::Runtime runtime(options);
    runtime.devices = loop.makeDevices();
    if (settings.standIns) {
        platform::installStandIns();
    }
    // The `optional` lets the application be built inside the callback and still belong to this
    // scope, where it goes before the runtime does.
    std::optional<belote::Main> application;
    runtime.require([&] { application.emplace(); });
    return loop.run();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Belote, against three computer players.", "belote");
    Arguments arguments;
    describe(app, arguments);
    Settings settings;
    try {
        app.parse(argc, argv);
        settings = check(app, arguments);
    } catch (const CLI::ParseError& failure) {
        // `parse` also throws for `--help` and `--version`. `exit` prints what is due and returns
        // success for those; any other status becomes `BAD_OPTION`.
        const int status = app.exit(failure);
        return status == EXIT_SUCCESS ? status : BAD_OPTION;
    } catch (const BadOption& failure) {
        fmt::print(stderr, "belote: {}\n", failure.what());
        return BAD_OPTION;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "belote: {}\n", failure.what());
        return EXIT_FAILURE;
    }
    try {
        // Refused before the window opens: a game that cannot be saved is not worth starting.
        platform::host::prepareDataFolder(settings.dataDir);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "belote: cannot keep data in {}\n", failure.what());
        return EXIT_FAILURE;
    }

    platform::log::setVerbose(arguments.verbose);
    platform::host::returnFreedMemory();
    try {
        return play(settings);
    } catch (const std::exception& failure) {
        platform::log::error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
