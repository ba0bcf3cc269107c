#include "ui/popups/AbandonGamePopupMediator.h"

#include "client/requests/Requests.h"
#include "model/GameConfig.h"
#include "ui/base/Interstitial.h"

namespace belote {

void AbstractAbandonGamePopupMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_askToJoinLobby, _userActionsData);
}

void AbstractAbandonGamePopupMediator::onViewAdded(IAbandonGamePopupView& view) {
    view.createPopup();
    onTap(view.quitGame().triggered, [this] { quitGame(); });
    onTap(view.returnToGame().triggered,
          [this] { _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK); });
}

void AbstractAbandonGamePopupMediator::quitGame() {
    // All popups, and not only this one: the game has gone on, and may have opened its own beneath.
    _dispatcher->dispatch(ScreenNavigationEvent::REMOVE_POPUP_HISTORY);
    _dispatcher->dispatch(ScreenNavigationEvent::REMOVE_MENU_HISTORY);
    _userActionsData->showBanner = tossForInterstitial();
    _userActionsData->backHome = true;

    // This pops the game's entry; the server's answer then pops the lobby's.
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    GameConfig::CREATE_GAME = true;
    _askToJoinLobby->execute();
}

void AbandonGamePopupMediator::wire(platform::Wiring& wiring) {
    AbstractAbandonGamePopupMediator::wire(wiring);
    wiring.mediate<AbandonGamePopupView>(*this);
}

} // namespace belote
