/*
 * Turns game events into calls on the table's view and on the hooks that a concrete mediator
 * implements. Events carry no data here: handlers read the injected game, balloon and seat data,
 * which must therefore be filled in before the event is dispatched. Seats in that data are the
 * server's, and sideOf turns them into sides of the screen on the way out. The view is known only
 * between onViewAdded and onViewRemoved, and handlers registered through handleAttached do nothing
 * outside that span.
 */
#include "ui/table/AbstractTableMediator.h"

#include "engine/SavedGame.h"
#include "media/SoundHelper.h"
#include "model/GameEvents.h"
#include "model/PersistentDataHelper.h"
#include "model/UserPreferences.h"
#include "platform/core/Log.h"
#include "platform/display/Display.h"
#include "ui/base/GameWords.h"
#include "ui/table/PlayerBalloonDisplay.h"
#include "ui/table/TableView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Wiring;

constexpr platform::Duration INTERSTITIAL_DELAY = 500ms;

BalloonMessage announcement(std::optional<int> announce) {
    BalloonMessage message;
    message.addAnnounceText(announce);
    return message;
}

BalloonMessage meldMessage(const PlayerBalloonData& balloon) {
    BalloonMessage message = announcement(balloon.announce);
    message.addAnnouncementCards(balloon.announceCards);
    // Only a message with cards can be crossed out; an announcement without cards stays plain even
    // when announceWinner is false.
    message.hasLost = !balloon.announceCards.empty() && !balloon.announceWinner;
    return message;
}

BalloonMessage contractMessage(const PlayerBalloonData& balloon) {
    BalloonMessage message;
    if (balloon.coinche || balloon.surcoinche) {
        // Surcoinche wins when both flags are set: the argument is then false, which picks its
        // label. With coinche alone the argument is true. Either way the contract's value and suit
        // are left out.
        message.addCoincheSurcoincheText(!balloon.surcoinche);
    } else {
        message.text = balloon.contractValue;
        message.addContractSuit(balloon.contractSaTa, balloon.contractSuit);
    }
    return message;
}

} // namespace

void AbstractTableMediator::wire(Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_playerPos, _balloonData, _gameData, _match, _userActions);
    // Registered without the view check, since saving reads only the match and works with no table
    // on screen.
    wiring.handle(TableEvent::SAVE_SINGLE_PLAYER_GAME, [this] { saveGame(); });
    handleClaimedKey(wiring, ScreenNavigationEvent::NAVIGATION_HISTORY_OVERRIDE, [this] {
        _dispatcher->dispatch(PopupEvent::OPEN, PopupType::ABANDON_GAME_POPUP);
    });
    wireTable(wiring);
    wireSeats(wiring);
}

void AbstractTableMediator::wireTable(Wiring& wiring) {
    handleAttached(wiring, TableEvent::UPDATE_TABLE, [this] { updateTable(); });
    handleAttached(wiring, TableEvent::UPDATE_TABLE_HINT, [this] { updateTableHint(); });
    handleAttached(wiring, TableEvent::START_DEAL, [this] {
        closeGamePopup();
        setDealer(sideOf(_gameData->dealerIndex));
    });
    handleAttached(wiring, TableEvent::TRUMP_SELECTED, [this] {
        setTrumpTip();
        placeSuitIndicator();
    });
    handleAttached(wiring, TableEvent::END_MATCH, [this] { resetTable(); });
    handleAttached(wiring, TableEvent::ADD_GAME_POPUP, [this] { askForDecision(); });
    handleAttached(wiring, TableEvent::REMOVE_GAME_POPUP, [this] { closeGamePopup(); });
    handleAttached(wiring, TableEvent::ADD_END_MATCH_POPUP, [this] {
        platform::log::trace("END MATCH TABLE");
        openGamePopup(GamePopup::END_OF_DEAL);
    });
    handleAttached(wiring, OptionsGameEvent::CHANGE_BACKGROUND_GAME, [this] { applyTableColor(); });
    handleAttached(wiring, OptionsGameEvent::SHOW_HIDE_GAME_HINTS, [this] { applyHintSetting(); });
}

void AbstractTableMediator::wireSeats(Wiring& wiring) {
    using Event = PlayerSitEvent;
    handleAttached(wiring, Event::CREATE_PLAYERS, [this] {
        createPlayers();
        _view->positionTips(_gameData->tableYPosition);
        applyHintSetting();
    });
    handleAttached(wiring, Event::UPDATE_PLAYERS, [this] { updatePlayers(); });
    handleAttached(wiring, Event::UPDATE_GAME_ID, [this] { updateGameId(); });
    handleAttached(wiring, Event::DISPLAY_PLAYER_CONTRACT, [this] { placeContractIndicator(); });
    handleAttached(wiring, Event::START_TIMER, [this] { startTimer(); });
    handleAttached(wiring, Event::HIDE_TIMER, [this] { _view->hideTimer(); });
    handleAttached(wiring, Event::PASSED_POS, [this] { say(announcement(std::nullopt)); });
    handleAttached(wiring, Event::ANNOUNCE, [this] { say(announcement(_balloonData->announce)); });
    handleAttached(wiring, Event::ANNOUNCE_CARDS, [this] { say(meldMessage(*_balloonData)); });
    handleAttached(wiring, Event::SHOW_CONTRACT, [this] { say(contractMessage(*_balloonData)); });
}

void AbstractTableMediator::handleAttached(Wiring& wiring, platform::EventType<> type,
                                           std::function<void()> handler) {
    // The view is tested when the event arrives, not when it is wired, so handlers may be
    // registered before a view exists. An event that comes without a view is dropped, not kept for
    // later.
    wiring.handle(type, [this, handler = std::move(handler)] {
        if (_view != nullptr) {
            handler();
        }
    });
}

void AbstractTableMediator::onViewAdded(ITableView& view) {
    _dispatcher->dispatch(ScreenNavigationEvent::SET_NAVIGATION_HISTORY_OVERRIDE, this);
    // The view is borrowed, not owned. It must be set before applyTableColor, which uses it
    // unchecked.
    _view = &view;
    applyTableColor();
    onTap(view.tipsBkgImage().released, [this] { toggleHints(); });
}

void AbstractTableMediator::onViewRemoved() {
    // The advertisement was due at the player's turn on this table, not over what comes after it.
    _interstitialCall.cancel();
    _sound->stopAllSounds();
    _balloonData->dispose();
    _gameData->dispose();
    eventMap.removeAll();
    // The pointer is cleared before the view is disposed, so an event raised during its disposal
    // finds no view and its attached handler is skipped.
    std::exchange(_view, nullptr)->dispose();
}

void AbstractTableMediator::saveGame() const {
    PersistentDataHelper::saveData(PersistentDataHelper::OFFLINE_MATCH,
                                   gameState::SavedGame::write(*_match));
}

void AbstractTableMediator::applyTableColor() {
    if (const auto color = UserPreferences::colorGameBackground()) {
        _view->setColorBackground(*color);
    }
}

void AbstractTableMediator::updateTable() {
    setDealer(sideOf(_gameData->dealerIndex));
    // The round is optional, and an empty optional compares less than any value, so the hint is
    // left alone until a round is known.
    if (_gameData->currentRound >= protocol::ROUND_1) {
        updateTableHint();
    }
}

void AbstractTableMediator::resetTable() {
    _view->setTipsBkgTexture(ITableView::REGULAR_TIPS);
    _view->resetTips(UserPreferences::gameHintMinimized());
    _view->hideDealerIndicator();
    _view->hideContractIndicator();
    _view->removeSuit();
    _view->hideTimer();
}

void AbstractTableMediator::updatePlayers() {
    for (const protocol::GamePlayer& player : _playerPos->clientArray()) {
        namePlayer(sideOf(player.position()), player.screenname(), player.position());
    }
    // A contract is tried first because placeContractIndicator also places the suit. The check for
    // an empty list matters: that method takes the first contract player without looking. Before
    // ROUND_1, only a known trump player gets a mark.
    if (!_gameData->contractPlayers.empty() && _gameData->currentRound >= protocol::ROUND_1) {
        placeContractIndicator();
    } else if (!_gameData->trumpPlayers.empty()) {
        placeSuitIndicator();
    }
}

void AbstractTableMediator::placeSuitIndicator() {
    // The trump's taker is preferred, then the contract's holder. When both lists are empty the
    // mark goes to server seat 0, which may be on any side of the screen.
    const auto& holders =
        _gameData->trumpPlayers.empty() ? _gameData->contractPlayers : _gameData->trumpPlayers;
    setSuitIndicator(sideOf(holders.empty() ? 0 : holders.front()), trumpWord(*_gameData));
}

void AbstractTableMediator::placeContractIndicator() {
    placeSuitIndicator();
    setContractIndicator(sideOf(_gameData->contractPlayers.at(0)),
                         _gameData->contractValue.value_or(0));
}

void AbstractTableMediator::startTimer() {
    // Needs a current player: value() throws on an empty optional, so the index must be set before
    // START_TIMER is dispatched.
    showTimer(sideOf(_gameData->currentPlayerIndex.value()));
    if (isPlayersTurn() && !_userActions->isTutorial && UserPreferences::showSingleBanner()) {
        // The flag is lowered before the call is scheduled, so later turns find it down and
        // schedule nothing more. It stays down even if the view is removed within the 500 ms and
        // the call is cancelled.
        UserPreferences::updateSingleBanner(false);
        _interstitialCall = platform::Display::current().clock.after(INTERSTITIAL_DELAY, [this] {
            _dispatcher->dispatch(ScreenNavigationEvent::SUSPEND_APP_BANNER_FULLSCREEN);
        });
    }
}

void AbstractTableMediator::askForDecision() {
    // Closing comes before the turn check, so a question left open disappears even when another
    // player is to act.
    closeGamePopup();
    if (!isPlayersTurn()) {
        return;
    }
    // A missing round counts as WAITING, which matches none of the choosing rounds and so leaves
    // only the meld question possible.
    const protocol::RoundType round = _gameData->currentRound.value_or(protocol::WAITING);
    if (round == protocol::CHOOSING_TRUMP || round == protocol::CHOOSING_TRUMP_SUIT) {
        openGamePopup(GamePopup::TRUMP);
    } else if (round == protocol::CHOOSING_CONTRACT_COINCHE) {
        openGamePopup(_gameData->coinche ? GamePopup::COINCHE_ANSWER : GamePopup::CONTRACT);
    } else if (std::exchange(_balloonData->showAnnouncePopup, false)) {
        // The exchange lowered the flag, so the meld question is asked once per request. In the
        // choosing rounds the flag is not read and stays up for a later call on the player's turn.
        openGamePopup(GamePopup::MELD);
    }
}

void AbstractTableMediator::updateTableHint() {
    // All trumps is tested first, so it wins if both flags are set. The suit's tip is added last,
    // on tips already reset.
    _view->setTipsBkgTexture(_gameData->allCardsTrump  ? ITableView::ALL_TRUMP_TIPS
                             : _gameData->noCardsTrump ? ITableView::NO_TRUMP_TIPS
                                                       : ITableView::REGULAR_TIPS);
    _view->resetTips(UserPreferences::gameHintMinimized());
    setTrumpTip();
}

void AbstractTableMediator::setTrumpTip() {
    // A suit may still be set under all trumps or no trumps; those have their own background and
    // get no suit tip.
    if (_gameData->trumpSuit && !_gameData->allCardsTrump && !_gameData->noCardsTrump) {
        _view->addTrumpSuitTip(trumpWord(*_gameData), UserPreferences::gameHintMinimized());
    }
}

void AbstractTableMediator::toggleHints() {
    // Only the preference changes here. The event then comes back to applyHintSetting, the same
    // path that a change made elsewhere takes.
    UserPreferences::updateGameHint(!UserPreferences::gameHintMinimized());
    _dispatcher->dispatch(OptionsGameEvent::SHOW_HIDE_GAME_HINTS);
}

void AbstractTableMediator::applyHintSetting() {
    _view->hideShowTips(UserPreferences::gameHintMinimized());
    _view->hideShowSuitTips(UserPreferences::gameHintMinimized());
}

void AbstractTableMediator::say(BalloonMessage message) {
    // The speaker is read from the balloon data at this moment, so playerPos must belong to the
    // same event as the message.
    positionBalloon(sideOf(_balloonData->playerPos), std::move(message));
}

Orientation AbstractTableMediator::sideOf(int seat) const {
    return orientationOf(_playerPos->getClientIndex(seat));
}

bool AbstractTableMediator::isPlayersTurn() const {
    // Compares server seats, not sides. With no current player the optional is empty and does not
    // equal a seat number.
    return _gameData->currentPlayerIndex == _playerPos->myPosition;
}

} // namespace belote
