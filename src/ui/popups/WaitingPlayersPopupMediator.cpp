/*
 * Runs the waiting popup in two forms, chosen by waitingPlayers in the shared popup data. When
 * set, the popup has a shade, a cancel button and a back key that leads to the lobby; otherwise it
 * only tells of the new shuffle. viewAdded() fits the view and adds the content, then
 * onViewAdded() draws it and starts the loader.
 */
#include "ui/popups/WaitingPlayersPopupMediator.h"

#include "client/requests/Requests.h"
#include "media/LocaleManager.h"
#include "model/TableModels.h"
#include "platform/display/Display.h"
#include "ui/table/TableMediator.h"

namespace belote {
namespace {

constexpr std::chrono::milliseconds LOADER_FRAME_TIME{200};

} // namespace

void AbstractWaitingPlayersPopupMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_askToJoinLobby, _popupData, _userActionsData, _table);
    handleClaimedKey(wiring, ScreenNavigationEvent::NAVIGATION_HISTORY_OVERRIDE,
                     [this] { initGameBackOverride(); });
}

void AbstractWaitingPlayersPopupMediator::fitToTable(IWaitingPlayersPopupView& view) const {
    // Without its shade the popup leaves the table in sight, and the seats with it.
    const std::optional<Rect> table = _table->openTable();
    // With no open table, the popup keeps its usual room.
    if (!_popupData->waitingPlayers && table) {
        view.fitInto(*table, false);
    }
}

void AbstractWaitingPlayersPopupMediator::onViewAdded(IWaitingPlayersPopupView& view) {
    // Claims the back key, which then arrives in initGameBackOverride().
    _dispatcher->dispatch(ScreenNavigationEvent::SET_NAVIGATION_HISTORY_OVERRIDE, this);
    view.measureContent();
    view.drawPopup(_popupData->waitingPlayers);

    _count = 0;
    _loadingAnimation = platform::Display::current().clock.every(LOADER_FRAME_TIME, [this, &view] {
        // Runs from 1 up to LOADER_FRAMES and round again: with three frames, 1, 2, 3, 1.
        _count = _count % IWaitingPlayersPopupView::LOADER_FRAMES + 1;
        view.animateLoading(_count);
    });
}

void AbstractWaitingPlayersPopupMediator::onViewRemoved() {
    eventMap.removeAll();
    // The timer holds a reference to the view, so it must not outlive it.
    _loadingAnimation.cancel();
}

void AbstractWaitingPlayersPopupMediator::leaveForLobby() {
    // The first step back takes the popup away. The flag is set before the second one, which
    // leaves the table, and the lobby is requested last.
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    _userActionsData->back = true;
    _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATION_HISTORY_BACK);
    _askToJoinLobby->execute();
}

void AbstractWaitingPlayersPopupMediator::initGameBackOverride() {
    // During a new shuffle the key is claimed but does nothing, so the player stays at the table.
    if (_popupData->waitingPlayers) {
        leaveForLobby();
    }
}

void WaitingPlayersPopupMediator::wire(platform::Wiring& wiring) {
    AbstractWaitingPlayersPopupMediator::wire(wiring);
    wiring.mediate<WaitingPlayersPopupView>(*this);
}

void WaitingPlayersPopupMediator::viewAdded(WaitingPlayersPopupView& view) {
    fitToTable(view);
    view.addTitle(LocaleManager::getString("waiting_popup_title"), platform::HAlign::CENTER);
    view.addTitleDiv();
    if (_popupData->waitingPlayers) {
        view.addContent(LocaleManager::getString("waiting_popup_players"),
                        LocaleManager::getString("cancel_caps_button"));
        // The cancel button exists only because a second text was passed above.
        onTap(view.cancelButton()->released, [this] { leaveForLobby(); });
    } else {
        view.addContent(LocaleManager::getString("waiting_popup_shuffle"));
    }
    onViewAdded(view);
}

} // namespace belote
