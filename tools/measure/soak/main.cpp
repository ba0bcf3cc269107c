// belote-soak: game after game in a real window, on the virtual clock, to see whether memory grows.
#include "harness/TablePlayer.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/Window.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <fstream>

namespace {

using namespace belote;

// The game number modulo this gives the variant, so successive games take the values 1, 2, 0, 1
// and so on.
constexpr int VARIANTS = 3;
constexpr int GAMES_PER_LINE = 5;

// Linux gives the sizes in pages, the total first and the resident part second; 25,000 resident
// pages of 4,096 bytes make 102.4 MB. If the file can't be read, the result is 0.
double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

int soak(int games) {
    AppHarness app;
    platform::Window window(platform::Runtime::current().options,
                            platform::Display::current().nativeLayer().size);
    const auto show = [&] {
        SDL_PumpEvents();
        window.show(app.frame());
    };
    TablePlayer player(app);
    for (int game = 1; game <= games; ++game) {
        show();
        player.startGame(static_cast<protocol::BeloteVariant>(game % VARIANTS));
        while (player.waitForDecision() != TablePlayer::Decision::GAME_OVER) {
            show();
            player.decide();
        }
        show();
        // Leaves the end screen, as `startGame` sets out from the home screen or the lobby.
        app.tap("endgame_btn_menu");
        // The harness's own records would grow.
        app.logged.lines.clear();
        app.sounds.clear();
        // With 7 games a line comes after the fifth only; the last two go unreported.
        if (game % GAMES_PER_LINE == 0) {
            fmt::print("after {} games: {:.1f} MB\n", game, residentMegabytes());
        }
    }
    // Errors are kept from game to game, so one logged in an early game still makes the status 1.
    return app.logged.errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    int games = 50;
    CLI::App commandLine("Plays whole games in a window and prints the resident memory.");
    commandLine.add_option("--games", games, "How many")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    platform::host::returnFreedMemory();
    try {
        return soak(games);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
