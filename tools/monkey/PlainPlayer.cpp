/*
 * Chooses each move afresh from the navigation history and the objects on screen, so it can start
 * from whatever state other input has left. An interruption is dealt with first, then the
 * tutorial, then a game already on the table, and otherwise one step is taken towards the table.
 * Waits for the table go through `waitFor`, which also returns when the screens or dialogs change,
 * so that the next move can choose again.
 */
#include "monkey/PlainPlayer.h"

#include "harness/TutorialPlayer.h"
#include "ui/menus/OptionView.h"
#include "ui/menus/OptionsApplicationView.h"
#include "ui/popups/AbandonGamePopupView.h"
#include "ui/popups/ExitTutorialPopupView.h"
#include "ui/popups/WebContainerPopupView.h"
#include "ui/results/EndMatchPopupView.h"

#include <algorithm>

namespace belote {
namespace {

using platform::Display;

// The lobby casts a draw from 0 to 2 to the variant, so the enumerators have to cover those
// values.
constexpr int VARIANTS = 3;
/// Short, so that other input can fall anywhere between two steps.
constexpr std::chrono::milliseconds TUTORIAL_WAIT{300};

// Finds these dialogs by the names of their native views, so a renamed view would no longer count
// as an interruption.
bool showsDialog() {
    return std::ranges::any_of(Display::current().nativeLayer().children(), [](const auto& view) {
        return view->name == "ad-interstitial" || view->name == "rate-prompt" ||
               view->name.starts_with("social-");
    });
}

// Compares exact dynamic types: an object of a class derived from `View` does not match.
template <class... View>
bool showsAny(const AppHarness& app) {
    return std::ranges::any_of(app.visibleObjects(), [](const AppHarness::Object* object) {
        return ((typeid(*object) == typeid(View)) || ...);
    });
}

} // namespace

void PlainPlayer::move() {
    const auto history = _app.history();
    const std::string& top = history.back();
    if (isInterrupted()) {
        // The keys are blocked for as long as a deal's result shows.
        if (showsDialog() || !showsAny<EndMatchPopupView>(_app)) {
            _app.pressKey(platform::Key::BACK);
        } else {
            // This condition never holds, so only a change in what `waitFor` compares, such as the
            // result closing, ends the wait.
            waitFor([] { return false; });
        }
    } else if (top == "tutorial") {
        followTutorial();
    } else if (top != "endGame" && std::ranges::count(history, "game") > 0) {
        // The table may lie anywhere in the history, for instance below a popup that
        // `isInterrupted` does not list.
        play();
    } else {
        goTowardsTable(top);
        // A step that leaves the history as it was would face the next move with the same choice
        // again.
        if (_app.history() == history) {
            throw std::runtime_error("the way to the table leads nowhere");
        }
    }
}

void PlainPlayer::goTowardsTable(std::string_view from) {
    if (from == "home") {
        _app.tap("main_btnPlayNow");
    } else if (from == "lobby") {
        _table.startGame(static_cast<protocol::BeloteVariant>(_random.below(VARIANTS)));
    } else if (from == "endGame") {
        _table.playAgain();
    } else {
        _app.tap("popup_btn_continue");
    }
}

bool PlainPlayer::isInterrupted() const {
    // A menu that the end of the game has covered is in nobody's way.
    return showsDialog() || (_app.history().back() != "endGame" &&
                             showsAny<OptionView, OptionsApplicationView, AbandonGamePopupView,
                                      WebContainerPopupView, ExitTutorialPopupView>(_app));
}

void PlainPlayer::followTutorial() {
    if (const auto* control = TutorialPlayer(_app).control()) {
        _app.tap(*control);
    } else {
        _app.advance(TUTORIAL_WAIT);
    }
}

// Does only the first thing that applies, so one turn can take several moves: wait for a decision,
// let animations end, close the scores, then decide.
void PlainPlayer::play() {
    if (!_table.pendingDecision()) {
        waitFor([this] { return _table.pendingDecision().has_value(); });
    } else if (Display::current().isAnimating()) {
        waitFor([] { return !Display::current().isAnimating(); });
    } else if (_app.shows("closeScores")) {
        _app.tap("closeScores");
    } else {
        _table.decide();
    }
}

void PlainPlayer::waitFor(const std::function<bool()>& condition) {
    const auto layers = [this] {
        return std::tuple(_app.history(), showsDialog(), showsAny<EndMatchPopupView>(_app));
    };
    // `before` is taken once, when the lambda is made. If "endGame" joins the history while `play`
    // waits for a decision, the tuples differ and the wait ends without one.
    _app.advanceUntil([&, before = layers()] { return condition() || layers() != before; });
}

} // namespace belote
