// belote-selfplay: whole games through the requests, the server, the queue and the handlers.
#include "engine/SavedGame.h"
#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "selfplay/program/Trace.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace belote {
namespace {

constexpr int VARIANTS = 3;

struct Options {
    std::string variant = "all";
    int games = 1;
    std::uint64_t seed = 1;
    int resumeEvery = 0;
    std::string traceFile;
};

// Plays the games and, if asked, traces them. Members are built in declaration order and destroyed
// in reverse, and the code depends on it: the error text exists before the log callback that fills
// it, the folder before the runtime that takes its path, and the game and stream outlive the trace
// that refers to them.
class SelfPlay {
public:
    explicit SelfPlay(Options options) : _options(std::move(options)) {
        if (_options.traceFile.empty()) {
            return;
        }
        if (_options.traceFile != "-") {
            _file.open(_options.traceFile);
            _out = &_file;
        }
        // Attached before run() starts a game, so the first start is covered too.
        _trace.emplace(_game, *_out);
    }

    void run() {
        std::size_t deals = 0;
        for (int index = 0; index < _options.games; ++index) {
            // With "all", five games play variants 0, 1, 2, 0, 1. The conversion relies on main()
            // accepting no other text than "0", "1", "2" or "all".
            playGame(_options.variant == "all" ? index % VARIANTS : std::stoi(_options.variant));
            deals += _game.match().matchHistory.scoreHistory.size();
            require(_game.clientHoldsTotals(), "the client's totals are not the engine's");
            // A file that could not be opened also shows up here, after the first game, because
            // its stream stays in a failed state.
            require(_out->flush().good(), "cannot write the trace to " + _options.traceFile);
        }
        // Goes to the error stream to stay out of a trace on standard output.
        std::cerr << fmt::format("{} games, {} deals, {} decisions\n", _options.games, deals,
                                 _decisions);
    }

private:
    static void require(bool condition, const std::string& otherwise) {
        if (!condition) {
            throw std::runtime_error(otherwise);
        }
    }

    void playGame(int variant) {
        _game.start(variant);
        while (!_game.isOver()) {
            ++_decisions;
            // The count runs on across games: with resumeEvery 3, saves come before decisions 3, 6
            // and 9, whichever game they fall in. Zero turns this off and is tested first, which
            // avoids a modulo by zero.
            if (_options.resumeEvery > 0 && _decisions % _options.resumeEvery == 0) {
                saveAndResume();
            }
            _game.player.decide();
            _game.catchUp();
            // The log callback just stores an error line; this check makes it end the run.
            require(_loggedError.empty(), _loggedError);
        }
    }

    void saveAndResume() {
        const std::string text = gameState::SavedGame::write(_game.match());
        if (_trace) {
            _trace->writeSave(text);
        }
        _game.resume(text);
    }

    const Options _options;
    std::string _loggedError;
    const platform::Handle _log =
        platform::log::redirect([this](platform::log::Level level, std::string_view line) {
            if (level == platform::log::Level::ERROR) {
                _loggedError = line;
            }
        });
    const platform::TemporaryFolder _dataDir;
    platform::Runtime _runtime{{.dataDir = _dataDir.path(), .seed = _options.seed}};
    HeadlessGame _game;
    std::ofstream _file;
    std::ostream* _out = &std::cout;
    std::optional<Trace> _trace;
    long long _decisions = 0;
};

} // namespace
} // namespace belote

int main(int argc, char** argv) {
    belote::Options options;
    CLI::App app("Plays whole games of Belote without a screen; seat 0 decides at random.");
    // Must precede the add_option calls, since options copy these defaults when added.
    app.option_defaults()->always_capture_default();
    app.add_option("--variant", options.variant,
                   "0 classic, 1 with announces, 2 Coinche, or each in turn")
        ->check(CLI::IsMember({"0", "1", "2", "all"}));
    app.add_option("--games", options.games, "How many games to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The same seed plays the same games");
    app.add_option("--resume-every", options.resumeEvery,
                   "Save, leave, restore and rejoin before every so many decisions")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--trace", options.traceFile,
                   "Write every request and response as JSON lines; - is standard output");
    // Returns from main() on bad arguments and also on --help.
    CLI11_PARSE(app, argc, argv);

    try {
        belote::SelfPlay(options).run();
    } catch (const std::exception& failure) {
        std::cerr << "error: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
