/*
 * Connects the in-game options menu with the stored preferences. When a view is added, the buttons
 * are set from the stored values and then given listeners; a tap on a speed, colour or hint button
 * stores the new value and dispatches an event that tells the rest of the game. The abstract class
 * decides what a tap changes, and OptionsMediator does the storing and dispatching. _view is set
 * only between onViewAdded() and onViewRemoved(), so the methods reached from game events check it
 * for null, while the tap listeners rely on it.
 */
#include "ui/menus/OptionsMediator.h"

#include "model/GameConfig.h"
#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "model/UserPreferences.h"
#include "ui/base/GameWords.h"
#include "ui/menus/LocalPages.h"
#include "ui/menus/OptionView.h"

namespace belote {
namespace {

// Pairs a button with the preference it stands for. The button is named by a pointer to the view's
// accessor, so the tables can be constants that need no view; it is resolved with
// (_view->*choice.button)().
template <class Value>
struct Choice {
    ToggleButton& (IOptionView::*button)() const;
    Value value;
};

constexpr Choice<platform::Duration> SPEEDS[] = {
    {&IOptionView::slowSpeed, UserPreferences::SLOW_SPEEDANIM},
    {&IOptionView::normalSpeed, UserPreferences::NORMAL_SPEEDANIM},
    {&IOptionView::fastSpeed, UserPreferences::FAST_SPEEDANIM},
};

constexpr Choice<std::uint32_t> COLORS[] = {
    {&IOptionView::bkgRedOption, UserPreferences::RED},
    {&IOptionView::bkgBlueOption, UserPreferences::BLUE},
    {&IOptionView::bkgGreenOption, UserPreferences::GREEN},
};

/// From the player's own seat upwards.
constexpr std::array SEATS{&IOptionView::bottomPlayer, &IOptionView::leftPlayer,
                           &IOptionView::topPlayer, &IOptionView::rightPlayer};

} // namespace

void AbstractOptionsMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_playerPos, _webContainerPopupData);
    // This may arrive with no menu open, which is why updatePlayersInfo() checks the view itself.
    wiring.handle(TableInfoEvent::UPDATE_PLAYERS_INFO, [this] { updatePlayersInfo(); });
}

void AbstractOptionsMediator::onViewAdded(IOptionView& view) {
    _view = &view;
    // Comes ahead of everything below, which reaches into the view's buttons and seats.
    view.init();
    updateHintsButton();
    // The button counts as selected when the sound is off.
    view.audioButton().setSelected(UserPreferences::soundDisabled());
    updatePlayersInfo();
    bindButtons();
    bindSpeeds();
    bindColors();
}

void AbstractOptionsMediator::onViewRemoved() {
    // The listeners use _view unchecked, so they go before it is cleared.
    eventMap.removeAll();
    // _view is already null when dispose() runs, so an update that arrives meanwhile finds no
    // view. A view must have been added before.
    std::exchange(_view, nullptr)->dispose();
}

void AbstractOptionsMediator::updateHintsButton() {
    if (_view != nullptr) {
        // The preference says that hints are minimized, the button wants to know whether they are
        // shown, hence the negation.
        _view->updateCardHintsButton(!UserPreferences::gameHintMinimized());
    }
}

void AbstractOptionsMediator::bindButtons() {
    onTap(_view->closeButton().triggered,
          [this] { _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK); });
    // The shared page data is filled before the popup is opened. Assigning the whole struct also
    // resets the fields not named here, so nothing is left over from an earlier page.
    onTap(_view->helpButton().triggered, [this] {
        *_webContainerPopupData = {.urlPage = LocalPages::RULES, .isPageLocal = true};
        _dispatcher->dispatch(PopupEvent::OPEN, PopupType::WEB_VIEW_POPUP);
    });
    onTap(_view->audioButton().triggered,
          [] { UserPreferences::updateAudio(!UserPreferences::soundDisabled()); });
    // The button is not redrawn here: the event sent by updateGameHint() comes back to
    // updateHintsButton(), which reads the stored value.
    onTap(_view->showCardHints().triggered,
          [this] { updateGameHint(!UserPreferences::gameHintMinimized()); });
    onTap(_view->abandonGameButton().triggered,
          [this] { _dispatcher->dispatch(PopupEvent::OPEN, PopupType::ABANDON_GAME_POPUP); });
}

// A tapped button of these two rows selects itself once its listener has cleared the row.
void AbstractOptionsMediator::bindSpeeds() {
    for (const auto& choice : SPEEDS) {
        ToggleButton& button = (_view->*choice.button)();
        // If the stored speed matches no entry, no button of the row starts selected.
        button.setSelected(UserPreferences::speedAnimation() == choice.value);
        onTap(button.triggered, [this, speed = choice.value] {
            _view->resetAllSpeedAnimationsButtons();
            updateSpeed(speed);
        });
    }
}

void AbstractOptionsMediator::bindColors() {
    for (const auto& choice : COLORS) {
        ToggleButton& button = (_view->*choice.button)();
        button.setSelected(UserPreferences::colorGameBackground() == choice.value);
        onTap(button.triggered, [this, color = choice.value] {
            _view->resetAllButtonsBackgroundOptions();
            updateBackground(color);
        });
    }
}

void AbstractOptionsMediator::updatePlayersInfo() {
    // Waits until every seat is known, as each player is dereferenced below. If the menu opens
    // earlier, the next UPDATE_PLAYERS_INFO fills it in.
    if (_view == nullptr || _playerPos->clientArray().size() < GameConfig::NUM_PLAYERS) {
        return;
    }
    const auto next = [](int seat) { return (seat + 1) % GameConfig::NUM_PLAYERS; };
    int seat = _playerPos->myPosition;
    // Partners sit opposite each other, so the next seat gives the other team's colour.
    _view->updateColorIndicator(teamColor(seat), teamColor(next(seat)));
    // Seats are numbered round the table, starting here from the player's own: with four players
    // and myPosition 2, seats 2, 3, 0 and 1 go to bottom, left, top and right.
    for (const auto container : SEATS) {
        const protocol::GamePlayer& player = *_playerPos->getPlayerAt(seat);
        _view->addPlayerStats((_view->*container)(), player.screenname(), player.avatarurl());
        seat = next(seat);
    }
}

void OptionsMediator::wire(platform::Wiring& wiring) {
    AbstractOptionsMediator::wire(wiring);
    wiring.mediate<OptionView>(*this);
    wiring.handle(OptionsGameEvent::SHOW_HIDE_GAME_HINTS, [this] { updateHintsButton(); });
}

void OptionsMediator::viewAdded(OptionView& view) {
    onViewAdded(view);
}

// The event carries no value, so the speed is stored first and listeners can read the new one. The
// two methods below keep the same order.
void OptionsMediator::updateSpeed(platform::Duration moveSpeed) {
    UserPreferences::updateAnimationsSpeed(moveSpeed);
    _dispatcher->dispatch(OptionsGameEvent::CHANGE_SPEED_ANIMATION_GAME);
}

void OptionsMediator::updateBackground(std::uint32_t color) {
    UserPreferences::updateTableBkgColor(color);
    _dispatcher->dispatch(OptionsGameEvent::CHANGE_BACKGROUND_GAME);
}

void OptionsMediator::updateGameHint(bool minimized) {
    UserPreferences::updateGameHint(minimized);
    _dispatcher->dispatch(OptionsGameEvent::SHOW_HIDE_GAME_HINTS);
}

} // namespace belote
