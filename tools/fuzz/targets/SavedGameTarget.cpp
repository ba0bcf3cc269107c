// A saved game is refused and changes nothing, or it can be played to its end and saved again.
#include "engine/SavedGame.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"
#include "selfplay/game/HeadlessGame.h"

namespace belote::fuzz {
namespace {

using namespace gameState;

/// Saving is slow, and what a text got wrong shows in the turns that follow it.
constexpr int FIRST_TURNS_SAVED = 3;
constexpr int SAVE_EVERY = 29;
/// Many times the length of the longest game.
constexpr int MAX_TURNS = 5000;

bool isAccepted(std::string_view text) {
    Match match;
    try {
        SavedGame::restore(text, match);
        return true;
    } catch (const EngineError&) {
        require(match == Match(), "a refused text changed the match");
        return false;
    }
}

void run(std::string_view text) {
    if (!isAccepted(text)) {
        return;
    }
    const Sandbox sandbox;
    HeadlessGame game;
    game.resume(text);
    for (int turn = 0; !game.isOver(); ++turn) {
        require(turn < MAX_TURNS, "the game does not end");
        require(game.clientHoldsTotals(), "the client's totals are not the engine's");
        if (turn < FIRST_TURNS_SAVED || turn % SAVE_EVERY == 0) {
            Match next;
            SavedGame::restore(SavedGame::write(game.match()), next);
        }
        game.player.decide();
        game.catchUp();
        sandbox.requireNoErrors();
    }
}

/// Every turn of the first two deals of each variant, in games short enough to be played fast.
std::vector<std::string> seeds() {
    constexpr int SHORT_TARGET = 200;
    const Sandbox sandbox;
    HeadlessGame game;
    std::vector<std::string> texts;
    for (const int variant : {0, 1, 2}) {
        game.start(variant);
        texts.push_back(SavedGame::write(game.match()));
        while (game.match().matchHistory.scoreHistory.size() < 2 && !game.isOver()) {
            Match shortened = game.match();
            shortened.beloteMatchConfiguration->targetScore = SHORT_TARGET;
            texts.push_back(SavedGame::write(shortened));
            game.player.decide();
            game.catchUp();
        }
    }
    return texts;
}

} // namespace

const Target SAVED_GAME{"saved-game", run, seeds, Mutator::mutateJsonText};

} // namespace belote::fuzz
