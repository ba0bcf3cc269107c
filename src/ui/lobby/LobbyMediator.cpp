/*
 * Connects the lobby screen to the game: taps on its buttons become navigation events, popups or a
 * request to join a table. When a view is added, the shared base class builds it and then attaches
 * the handlers, and the derived class fills in what each one does. Choosing a variant records it
 * in the user actions data, then leads either to the tutorial or to the join request.
 */
#include "ui/lobby/LobbyMediator.h"

#include "client/requests/Requests.h"
#include "model/UserPreferences.h"
#include "protocol/Messages.h"
#include "services/AnalyticsController.h"
#include "services/ads/VantroAdsController.h"
#include "ui/base/Interstitial.h"
#include "ui/menus/OptionsApplicationView.h"

namespace belote {

void AbstractLobbyMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_userActionsData);
}

void AbstractLobbyMediator::onViewAdded(ILobbyView& view, double bannerHeight) {
    // This must come first, because the button accessors used below dereference pointers that init
    // fills.
    view.init(bannerHeight);
    onTap(view.back().triggered,
          [this] { _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATION_HISTORY_BACK); });
    onTap(view.inviteFriends().triggered, [this] { openInviteFriendPopup(); });

    const ISinglePlayerLobby& panel = view.singlePlayerView();
    offer(panel.belote(), protocol::CLASSIC);
    offer(panel.beloteAA(), protocol::CLASSIC_WITH_ANNOUNCE);
    offer(panel.coinche(), protocol::COINCHE);
    onTap(panel.configButton().triggered, [this] { openConfigMenu(); });
    view.showSingleplayer();
}

void AbstractLobbyMediator::onViewRemoved(ILobbyView& view) {
    // The listeners go before the view is disposed, so that no handler acts on a screen being
    // taken down.
    eventMap.removeAll();
    view.dispose();
}

void AbstractLobbyMediator::offer(Button& button, protocol::BeloteVariant variant) {
    onTap(button.triggered, [this, variant] { execute(variant); });
}

void LobbyMediator::wire(platform::Wiring& wiring) {
    AbstractLobbyMediator::wire(wiring);
    wiring.inject(_joinGameRequest);
    wiring.mediate<LobbyView>(*this);
}

void LobbyMediator::viewAdded(LobbyView& view) {
    onViewAdded(view, VantroAdsController::getInstance().bannerHeight());
    // The invite button's handler opens this object, so it must exist before the player can tap.
    // Adding a view again replaces the earlier one.
    _friendInvite.emplace();
    showDueInterstitial(*_userActionsData, *_dispatcher);
}

// The intents are set first: the table is on the screen before the request returns.
void LobbyMediator::execute(protocol::BeloteVariant variant) {
    _userActionsData->beloteVariantJoined = variant;
    AnalyticsController::trackVariantChosen(variant);
    // Written on each choice, so a value left by a tutorial started from the settings does not
    // carry over.
    _userActionsData->isTutorial = UserPreferences::firstTimeTutorial();
    if (_userActionsData->isTutorial) {
        // Marks this tutorial as started from the lobby; the settings menu sets the flag to true
        // instead.
        _userActionsData->optionsTutorial = false;
        _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATE_TO_TUTORIAL_SCREENS);
    } else {
        _joinGameRequest->execute(variant);
    }
}

void LobbyMediator::openConfigMenu() {
    _dispatcher->dispatch(MenuEvent::OPEN_MENU, std::make_shared<OptionsApplicationView>());
}

void LobbyMediator::openInviteFriendPopup() {
    _friendInvite->open();
}

} // namespace belote
