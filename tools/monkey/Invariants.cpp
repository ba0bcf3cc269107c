/*
 * Compares what the application shows, saves and runs with what its state says it should, and
 * returns a sentence for each difference. Each check appends to one list of faults instead of
 * throwing, so a single call can report several at once. The checks take the navigation history as
 * their reference: it tells which views must show, whether the banner may, and whether a saved
 * game is expected. `isInSight` is shared with the monkey, so that both judge by the same rule
 * when the game must stand still.
 */
#include "monkey/Invariants.h"

#include "app/navigation/ScreenNavigationController.h"
#include "engine/SavedGame.h"
#include "harness/TableInvariants.h"
#include "harness/TablePlayer.h"
#include "model/PersistentDataHelper.h"
#include "platform/core/TypeName.h"
#include "platform/runtime/WebView.h"
#include "ui/popups/WebContainerPopupView.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace belote {
namespace {

using namespace platform;
using Faults = std::vector<std::string>;
using Names = std::vector<std::string>;
using Entry = ScreenNavigationController::HistoryEntry;

// The key is the whole road of screens from the start, the value the views of its last screen
// alone, in the order in which they are children of the root.
const std::map<Names, Names> VIEWS_BY_ROAD{
    {{"home"}, {"HomeView"}},
    {{"home", "tutorial"}, {"TableView", "TableInfoView", "TutorialView"}},
    {{"home", "lobby"}, {"LobbyView"}},
    {{"home", "lobby", "tutorial"}, {"TableView", "TableInfoView", "TutorialView"}},
    {{"home", "lobby", "game"}, {"TableView", "TableInfoView"}},
    {{"home", "lobby", "game", "endGame"}, {"EndGameView"}},
};

// Keeps what follows the last colon: `belote::HomeView` gives `HomeView`. Without a colon `rfind`
// gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
std::string classOf(const DisplayObject& view) {
    const std::string name = typeName(typeid(view));
    return name.substr(name.rfind(':') + 1);
}

// Entries that hold no screens are left out, so they don't affect the search for the road.
Names screensOf(const std::vector<Entry>& history) {
    Names screens;
    for (const Entry& entry : history) {
        if (entry.screens != nullptr) {
            screens.emplace_back(entry.screens->name);
        }
    }
    return screens;
}

void checkHistory(const AppHarness& app, Faults& faults) {
    const auto& history = app.bean<ScreenNavigationController>().history();
    const auto road = VIEWS_BY_ROAD.find(screensOf(history));
    if (road == VIEWS_BY_ROAD.end()) {
        faults.push_back(fmt::format("no road leads through {}", app.history()));
        return;
    }
    Names expected;
    for (const Entry& entry : history) {
        // An entry with a view of its own adds that view at its place in the history. One without
        // must have screens, and only the last screen of the road adds views: with home, lobby and
        // game, `HomeView` and `LobbyView` are not expected.
        if (entry.view) {
            expected.push_back(classOf(*entry.view));
        } else if (entry.screens->name == road->first.back()) {
            expected.insert(expected.end(), road->second.begin(), road->second.end());
        }
    }
    Names shown;
    for (const auto& view : app.bean<ViewManager>().root().children()) {
        shown.push_back(classOf(*view));
    }
    if (shown != expected) {
        faults.push_back(fmt::format("{} show, but the history holds {}", shown, expected));
    }
}

void checkPause(const AppHarness& app, bool hasFocus, Faults& faults) {
    const bool shouldRun = isInSight(app, hasFocus);
    if (Display::current().isStarted() != shouldRun) {
        faults.emplace_back(shouldRun ? "the game is paused for no reason"
                                      : "the game runs while nobody can see it");
    }
}

void checkNativeLayer(const AppHarness& app, Faults& faults) {
    const bool inTutorial = std::ranges::count(app.history(), "tutorial") > 0;
    if (app.shows("ad-banner") != (app.options.standIns && !inTutorial)) {
        faults.emplace_back(app.shows("ad-banner") ? "the banner shows" : "the banner is missing");
    }
    if (app.find<WebView>() != nullptr && app.find<WebContainerPopupView>() == nullptr) {
        faults.emplace_back("a web page has outlived its popup");
    }
}

/// The game is saved as the player's turn begins: a meld declared since then is offered again.
gameState::Match restored(std::string_view text) {
    gameState::Match match;
    gameState::SavedGame::restore(text, match);
    match.matchScore.announceMelds.erase(gameState::PLAYER_SEAT);
    match.matchScore.announceCards.erase(gameState::PLAYER_SEAT);
    return match;
}

// There is nothing to compare while the others play, once the game is over, or outside a game, as
// in the tutorial.
void checkSavedGame(AppHarness& app, Faults& faults) {
    const auto decision = TablePlayer(app).pendingDecision();
    if (!decision || decision == TablePlayer::Decision::GAME_OVER ||
        std::ranges::count(app.history(), "game") == 0) {
        return;
    }
    const auto saved = PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH);
    const std::string live = gameState::SavedGame::write(app.bean<gameState::Match>());
    // Equal texts settle it without parsing. Otherwise both are read back and compared without the
    // player's own declared meld.
    if (!saved || (saved != live && restored(*saved) != restored(live))) {
        faults.emplace_back("the saved game is not the game on the table");
    }
}

} // namespace

bool isInSight(const AppHarness& app, bool hasFocus) {
    return hasFocus && !app.shows("ad-interstitial");
}

Faults brokenInvariants(AppHarness& app, bool hasFocus) {
    Faults faults = brokenTableInvariants(app);
    // The errors are only read here, so one that stays in the log is reported at each later call
    // too.
    for (const std::string& error : app.logged.errors) {
        faults.push_back("an error was logged: " + error);
    }
    checkHistory(app, faults);
    checkPause(app, hasFocus, faults);
    checkNativeLayer(app, faults);
    checkSavedGame(app, faults);
    return faults;
}

} // namespace belote
