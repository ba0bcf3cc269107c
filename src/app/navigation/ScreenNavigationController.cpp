/*
 * Turns navigation events, hardware keys and changes of focus into views shown or taken away.
 * Going forward pushes a history entry and then shows its views; going back pops the top entry,
 * and the entry's type decides whether a popup or menu closes, an earlier screen is rebuilt or the
 * application quits. Beside the history, separate members hold the screen's views, the open popups
 * and the one open menu. `wire` fetches the collaborators and registers the handlers, and
 * `postConstruct` opens the home screen at the bottom of the history.
 */
#include "app/navigation/ScreenNavigationController.h"

#include "app/navigation/PopupTypeController.h"
#include "client/CommandQueueManager.h"
#include "model/UserPreferences.h"
#include "platform/core/Log.h"
#include "platform/display/Display.h"
#include "services/ads/VantroAdsController.h"
#include "ui/menus/OptionView.h"

#include <algorithm>

namespace belote {

using namespace platform;

namespace {

/// The advertisement takes the application's focus for as long as it covers the screen.
void forceAppSuspend() {
    log::trace("SUSPEND BANNER FULLSCREEN");
    VantroAdsController::getInstance().showFullScreenAd();
}

} // namespace

void ScreenNavigationController::wire(Wiring& wiring) {
    using Event = ScreenNavigationEvent;
    wiring.inject(_dispatcher, _viewManager, _commandQueue);

    wiring.handle(Event::NAVIGATE_TO_HOME_SCREENS,
                  [this] { navigateTo(BeloteScreens::homeScreens); });
    wiring.handle(Event::NAVIGATE_TO_LOBBY_SCREENS,
                  [this] { navigateTo(BeloteScreens::lobbyScreens); });
    wiring.handle(Event::NAVIGATE_TO_TUTORIAL_SCREENS,
                  [this] { navigateTo(BeloteScreens::tutorialScreens); });
    wiring.handle(Event::NAVIGATE_TO_GAME_SCREENS, [this] { navigateToGame(); });
    wiring.handle(Event::NAVIGATE_TO_END_GAME_SCREENS, [this] { navigateToEndGame(); });
    wiring.handle(MenuEvent::OPEN_MENU, [this](const View& view) { openMenu(view); });
    wiring.handle(PopupEvent::OPEN, [this](PopupType type) { open(type); });

    wiring.handle(Event::NAVIGATION_HISTORY_BACK, [this] { popViewsFromHistory(Rebuild::YES); });
    wiring.handle(Event::RAW_NAVIGATION_HISTORY_BACK, [this] { popViewsFromHistory(Rebuild::NO); });
    wiring.handle(Event::NAVIGATION_HISTORY_BACK_START, [this] { navigationHistoryBackStart(); });
    wiring.handle(Event::REMOVE_MENU_HISTORY, [this] { removeMenuHistory(); });
    wiring.handle(Event::REMOVE_POPUP_HISTORY, [this] { removePopupHistory(); });

    wiring.handle(Event::SET_NAVIGATION_HISTORY_OVERRIDE, [this](const Bean* claimant) {
        claim(&HistoryEntry::navigationHistoryOverride, claimant);
    });
    wiring.handle(Event::SET_OPTIONS_MENU_OVERRIDE, [this](const Bean* claimant) {
        claim(&HistoryEntry::optionsMenuOverride, claimant);
    });
    // This is a flag and not a count: a single unblock undoes however many blocks came before it.
    wiring.handle(Event::BLOCK_NATIVE_BUTTON, [this] { _blockNativeButton = true; });
    wiring.handle(Event::UNBLOCK_NATIVE_BUTTON, [this] { _blockNativeButton = false; });

    wiring.handle(Event::SUSPEND_APP_BANNER_FULLSCREEN, forceAppSuspend);
}

void ScreenNavigationController::postConstruct() {
    VantroAdsController::getInstance().create();

    Runtime& runtime = Runtime::current();
    _runtimeListeners.push_back(runtime.activated.connect([this] { resume(); }));
    _runtimeListeners.push_back(runtime.deactivated.connect([this] { suspend(); }));
    _runtimeListeners.push_back(runtime.keyPressed.connect([this](Key key) { onKey(key); }));

    // This makes the home screen the bottom entry, on which the loops that go back rely to come to
    // an end.
    navigateTo(BeloteScreens::homeScreens);
    UserPreferences::getInstance().getUserPreferences();
}

// The entry is pushed first, so that the claims of the new views' mediators land on it.
void ScreenNavigationController::navigateTo(const ScreenSet& screens) {
    push({.type = HistoryEntryType::NAV_HISTORY_SCREEN, .screens = &screens});
    showViews(screens);
}

// Makes sure that going back from a game leads to the lobby. From a history of home alone, the
// result is home, lobby, game; when a lobby entry already stands anywhere in the history, only the
// game is added. Menu and popup entries have null `screens`, so they never count as a lobby.
void ScreenNavigationController::navigateToGame() {
    if (std::ranges::count(_viewsAddedHistory, &BeloteScreens::lobbyScreens,
                           &HistoryEntry::screens) == 0) {
        navigateTo(BeloteScreens::lobbyScreens);
    }
    navigateTo(BeloteScreens::gameScreens);
}

void ScreenNavigationController::navigateToEndGame() {
    while (!_popUpsAdded.empty()) {
        // The temporary `View` is needed: `closePopup` erases the list element first, and a
        // reference into that element would no longer be valid when the view is taken away.
        closePopup(View(_popUpsAdded.back().view));
    }
    navigateTo(BeloteScreens::endScreens);
}

// Replaces the views of the screen and leaves any menu or popup alone. The new views are built
// before the old ones are disposed of, and `_viewsAdded` is already empty while the old ones go.
void ScreenNavigationController::showViews(const ScreenSet& screens) {
    const auto views = screens.makeViews();
    for (const View& view : std::exchange(_viewsAdded, {})) {
        takeAway(*view, true);
    }
    for (const View& view : views) {
        _viewsAdded.push_back(view);
        show(view);
    }
}

// What is shown changes only through these two. A control held down is let go first, while it is
// still whole: its release must not act on what has come over it or taken its place.
void ScreenNavigationController::show(const View& view) {
    Display::current().cancelTouch();
    _viewManager->add(view);
}

void ScreenNavigationController::takeAway(DisplayObject& view, bool dispose) {
    Display::current().cancelTouch();
    _viewManager->remove(view, dispose);
}

void ScreenNavigationController::setScreenTouchable(bool touchable) {
    for (const View& view : _viewsAdded) {
        view->touchable = touchable;
    }
}

// Only one menu can be open, and a request made meanwhile is dropped. The screen's views stop
// taking touches until `closeMenu` lets them again.
void ScreenNavigationController::openMenu(const View& view) {
    if (_menuAdded) {
        return;
    }
    setScreenTouchable(false);
    push({.type = HistoryEntryType::NAV_HISTORY_MENU, .view = view});
    _menuAdded = view;
    show(view);
}

void ScreenNavigationController::closeMenu() {
    // The member is cleared before the view goes, so a second call finds null and does nothing.
    // The menu is not disposed of, unlike screens and popups: it came with the event and was not
    // made here.
    if (const View menu = std::exchange(_menuAdded, nullptr)) {
        takeAway(*menu, false);
        setScreenTouchable(true);
    }
}

// Opens a popup unless one of the same type, or a `DEFAULT` one, is open. With `WAITING_PLAYERS`
// open, `NEW_GAME_POPUP` may still come, but a second `WAITING_PLAYERS` may not.
void ScreenNavigationController::open(PopupType type) {
    // Every popup is a kind of message popup, so an open one of those refuses all the others.
    const bool refused = std::ranges::any_of(_popUpsAdded, [type](const OpenPopup& popup) {
        return popup.type == type || popup.type == PopupType::DEFAULT;
    });
    const View view = refused ? nullptr : PopupTypeController::popup(type);
    // Null stands for a refusal as well as for an unknown code. Leaving here keeps the history and
    // the list of popups unchanged.
    if (!view) {
        return;
    }
    push({.type = HistoryEntryType::NAV_HISTORY_POPUP, .view = view});
    // The popup must be listed before `staysOnTop` is asked, since that looks up its type in this
    // list.
    _popUpsAdded.push_back({type, view});
    show(view);
    if (!staysOnTop(view)) {
        sinkBelowThePlayersLayers(view);
    }
}

// The game goes on under what the player has opened, and so do its popups. The entry sinks with
// the view, its claims already made: going back always closes what the player sees on top.
void ScreenNavigationController::sinkBelowThePlayersLayers(const View& popup) {
    Sprite& root = _viewManager->root();
    // Each turn moves the popup down by one layer on the display and by one entry in the history,
    // so the two orders stay alike. With home, game, an `OptionView` menu and a new
    // `NEW_GAME_POPUP`, one turn gives home, game, popup, menu; the next entry down is a screen,
    // and the loop ends. After the swap, `--entry` points at the popup again.
    for (auto entry = std::ranges::find(_viewsAddedHistory, popup, &HistoryEntry::view);
         entry != _viewsAddedHistory.begin() && staysOnTop(std::prev(entry)->view); --entry) {
        root.addChildAt(popup, root.childIndex(*std::prev(entry)->view));
        std::iter_swap(entry, std::prev(entry));
    }
}

// Tells whether the view belongs to the layers that popups of the game must stay under: an
// `OptionView` menu, the abandon-game popup or the web popup. The null view of a screen entry
// matches nothing and gives false, which is what stops the sinking at the latest screen.
bool ScreenNavigationController::staysOnTop(const View& view) const {
    if (view && view == _menuAdded) {
        return dynamic_cast<const OptionView*>(view.get()) != nullptr;
    }
    const auto popup = std::ranges::find(_popUpsAdded, view, &OpenPopup::view);
    return popup != _popUpsAdded.end() && (popup->type == PopupType::ABANDON_GAME_POPUP ||
                                           popup->type == PopupType::WEB_VIEW_POPUP);
}

// Takes the popup off the list and off the display, but leaves the history alone. `view` must not
// refer into `_popUpsAdded`, because the erasure would move or destroy it before its second use.
void ScreenNavigationController::closePopup(const View& view) {
    std::erase_if(_popUpsAdded, [&view](const OpenPopup& popup) { return popup.view == view; });
    takeAway(*view, true);
}

void ScreenNavigationController::push(HistoryEntry entry) {
    _viewsAddedHistory.push_back(std::move(entry));
    log::trace("FORWARD - NUM VIEWS: {}", _viewsAddedHistory.size());
}

// Goes back by one step. A popup or menu on top is simply closed. For a screen, the menus and
// popups that lie between it and the screen before are closed too: from home, lobby, popup, game,
// one call removes the game and the popup and rebuilds the lobby. An empty history is left as it
// is.
void ScreenNavigationController::popViewsFromHistory(Rebuild rebuild) {
    if (_viewsAddedHistory.empty()) {
        return;
    }
    // The entry is moved out and popped before anything closes, so whatever looks at the history
    // during the closing sees the new top.
    const HistoryEntry entry = std::move(_viewsAddedHistory.back());
    _viewsAddedHistory.pop_back();
    log::trace("BACK - NUM VIEWS: {}", _viewsAddedHistory.size());

    if (entry.type == HistoryEntryType::NAV_HISTORY_POPUP) {
        closePopup(entry.view);
    } else if (entry.type == HistoryEntryType::NAV_HISTORY_MENU) {
        closeMenu();
    } else if (_viewsAddedHistory.empty()) {
        // The last screen has gone and there is nothing to return to.
        Runtime::current().quit();
    } else {
        // The bottom entry is the home screen's, so this ends.
        while (_viewsAddedHistory.back().type != HistoryEntryType::NAV_HISTORY_SCREEN) {
            // Only menus and popups are popped here, so the recursion goes one level deep, never
            // reaches `quit` and makes no use of the argument.
            popViewsFromHistory(Rebuild::YES);
        }
        // With `Rebuild::NO` the views of the popped screen stay on display until the next
        // `showViews` replaces them.
        if (rebuild == Rebuild::YES) {
            showViews(*_viewsAddedHistory.back().screens);
        }
    }
}

// Stops with one entry left, because popping that one would quit. Each screen on the way is
// rebuilt in turn: from home, lobby, game, the lobby is shown and then the home screen.
void ScreenNavigationController::navigationHistoryBackStart() {
    while (_viewsAddedHistory.size() > 1) {
        popViewsFromHistory(Rebuild::YES);
    }
}

void ScreenNavigationController::removeMenuHistory() {
    if (_menuAdded) {
        // The entry goes first, as `closeMenu` clears `_menuAdded`, by which the entry is found.
        // It need not be the top one.
        dropEntryOf(_menuAdded, "MENUKILL");
        closeMenu();
    }
}

void ScreenNavigationController::removePopupHistory() {
    // The loop runs over a copy, since `closePopup` erases from `_popUpsAdded` at each turn.
    for (const OpenPopup& popup : std::vector(_popUpsAdded)) {
        dropEntryOf(popup.view, "POPUPKILL");
        closePopup(popup.view);
    }
}

// Erases the view's entry wherever it stands in the history. `view` must not be null: screen
// entries hold a null view, and all of them would match.
void ScreenNavigationController::dropEntryOf(const View& view, std::string_view logTag) {
    std::erase_if(_viewsAddedHistory,
                  [&view](const HistoryEntry& entry) { return entry.view == view; });
    log::trace("{} - NUM VIEWS: {}", logTag, _viewsAddedHistory.size());
}

// Marks the top entry, whichever that is when the event arrives, and does nothing if the history
// is empty. The pointer to member lets one method serve both keys. A null claimant withdraws the
// claim, and the key then acts as it does for an unclaimed entry.
void ScreenNavigationController::claim(const Bean* HistoryEntry::*key, const Bean* claimant) {
    if (!_viewsAddedHistory.empty()) {
        _viewsAddedHistory.back().*key = claimant;
    }
}

// The back key goes to the claimant of the top entry, or else goes back one step. Any other key
// goes to the menu claimant, and without one it has no further effect.
void ScreenNavigationController::onKey(Key key) {
    if (_blockNativeButton || _viewsAddedHistory.empty()) {
        return;
    }
    // A control held down must not act from under what the key is about to open, and a click after
    // the key is a tap of its own, however soon it comes.
    Display::current().cancelTouch();
    Display::current().endDoubleTap();

    // This reference must not be used after a dispatch or a pop, since either may change the
    // vector it points into.
    const HistoryEntry& top = _viewsAddedHistory.back();
    if (key == Key::BACK && top.navigationHistoryOverride != nullptr) {
        _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATION_HISTORY_OVERRIDE,
                              {top.type, top.navigationHistoryOverride});
    } else if (key == Key::BACK) {
        popViewsFromHistory(Rebuild::YES);
    } else if (top.optionsMenuOverride != nullptr) {
        _dispatcher->dispatch(ScreenNavigationEvent::OPTIONS_MENU_OVERRIDE,
                              {top.type, top.optionsMenuOverride});
    }
}

// The command queue is locked before the display stops; `resume` undoes the two in the opposite
// order.
void ScreenNavigationController::suspend() {
    Display& display = Display::current();
    log::trace("SUSPEND (display started: {})", display.isStarted());
    log::trace("LOCK COMMAND QUEUE");
    _commandQueue->singleSuspendLock = true;
    log::trace("STOP DISPLAY");
    display.stop();
}

void ScreenNavigationController::resume() {
    log::trace("RESUME");
    // The display may already be running when the application is activated, so it is started only
    // if it is not.
    if (Display& display = Display::current(); !display.isStarted()) {
        log::trace("START DISPLAY");
        display.start();
    }
    log::trace("UNLOCK COMMAND QUEUE");
    // The queue is released last, so that the commands it lets through find the display started.
    _commandQueue->singleResumeUnLock();
}

} // namespace belote
