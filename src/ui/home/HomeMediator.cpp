/*
 * Runs the home screen while its view is on stage. The abstract class wires the buttons, claims
 * the settings and back keys and decides how a game starts; the concrete one supplies the menus,
 * advertising and exit popup through virtual methods. `_view`, `_myView` and `_exitPopup` are set
 * and cleared with what they point to, and null means that it is not there.
 */
#include "ui/home/HomeMediator.h"

#include "media/LocaleManager.h"
#include "model/Const.h"
#include "model/GameEvents.h"
#include "model/PersistentDataHelper.h"
#include "model/UserPreferences.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Url.h"
#include "services/ads/VantroAdsController.h"
#include "services/crosspromotion/Crosspromotion.h"
#include "ui/base/Interstitial.h"
#include "ui/menus/OptionsApplicationView.h"
#include "ui/popups/ExitTutorialPopupView.h"

namespace belote {

using platform::Runtime;

void AbstractHomeMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.handle(MuteSoundEvent::TOGGLE_SOUND, [this] { updateAudio(); });
    handleClaimedKey(wiring, ScreenNavigationEvent::OPTIONS_MENU_OVERRIDE,
                     [this] { openConfigMenu(); });
    handleClaimedKey(wiring, ScreenNavigationEvent::NAVIGATION_HISTORY_OVERRIDE,
                     [this] { openCloseExitPopup(); });
}

void AbstractHomeMediator::onViewAdded(IHomeView& view, double bannerHeight) {
    _view = &view;
    // Claims both keys for this mediator; the handlers registered in `wire` act on them.
    _dispatcher->dispatch(ScreenNavigationEvent::SET_OPTIONS_MENU_OVERRIDE, this);
    _dispatcher->dispatch(ScreenNavigationEvent::SET_NAVIGATION_HISTORY_OVERRIDE, this);
    // Creates the buttons, so it has to come before `updateAudio` and the listeners below.
    view.init(bannerHeight);
    updateAudio();

    onTap(view.moreGames().triggered, [this] { openMoreGamesMenu(); });
    onTap(view.soundButton().triggered,
          [] { UserPreferences::updateAudio(!UserPreferences::soundDisabled()); });
    onTap(view.configButton().triggered, [this] { openConfigMenu(); });
    onTap(view.inviteFriends().triggered, [this] { openInviteFriendsPopup(); });
    onTap(view.singlePlayerButton().triggered, [this] { play(); });
}

void AbstractHomeMediator::onViewRemoved(IHomeView& view) {
    eventMap.removeAll();
    view.dispose();
    _view = nullptr;
}

// Asks for the interstitial on both paths. A saved match that is present and not empty opens the
// new game popup; a missing or empty one leads straight to the lobby.
void AbstractHomeMediator::play() {
    const auto savedGame = PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH);
    createFullScreenAd();
    if (savedGame && !savedGame->empty()) {
        _dispatcher->dispatch(PopupEvent::OPEN, PopupType::NEW_GAME_POPUP);
    } else {
        _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATE_TO_LOBBY_SCREENS);
    }
}

void AbstractHomeMediator::updateAudio() {
    // The sound event is handled for as long as the mediator is wired, so it can come when no home
    // view is shown.
    if (_view != nullptr) {
        _view->soundButton().setSelected(UserPreferences::soundDisabled());
    }
}

void HomeMediator::wire(platform::Wiring& wiring) {
    AbstractHomeMediator::wire(wiring);
    wiring.inject(_userActionsData, _crossPromotion);
    wiring.mediate<HomeView>(*this);
}

void HomeMediator::viewAdded(HomeView& view) {
    // This and `_myView` are set before `onViewAdded`, whose listeners lead to code that uses
    // them. A new view gets a fresh invite object.
    _friendInvite.emplace();
    _myView = &view;
    _crossPromotion->showPromotion();
    onViewAdded(view, VantroAdsController::getInstance().bannerHeight());
    showDueInterstitial(*_userActionsData, *_dispatcher);
}

void HomeMediator::viewRemoved(HomeView& view) {
    onViewRemoved(view);
    // The popup may still be open here. Its listeners went with `removeAll` in `onViewRemoved`, so
    // dropping the pointer is enough for the next view to start with none.
    _exitPopup = nullptr;
    _myView = nullptr;
}

void HomeMediator::openConfigMenu() {
    _dispatcher->dispatch(MenuEvent::OPEN_MENU, std::make_shared<OptionsApplicationView>());
}

void HomeMediator::openInviteFriendsPopup() {
    _friendInvite->open();
}

void HomeMediator::openMoreGamesMenu() {
    Runtime::current().openLink("market://search?q=pub:" +
                                platform::percentEncode(Const::publisher()));
}

// The back key works as a switch: the first press asks whether to leave, the second takes the
// question away.
void HomeMediator::openCloseExitPopup() {
    if (_exitPopup) {
        closeExitPopup();
    } else {
        openExitPopup();
    }
}

void HomeMediator::createFullScreenAd() {
    VantroAdsController::getInstance().createSingleInterstitial();
}

void HomeMediator::openExitPopup() {
    _exitPopup = _myView->add<ExitTutorialPopupView>();
    _exitPopup->createPopup(LocaleManager::getString("exit_game_popup_title"),
                            LocaleManager::getString("exit_game_popup_message"));
    onTap(_exitPopup->cancelButton().triggered, [this] { closeExitPopup(); });
    onTap(_exitPopup->confirmButton().triggered, [this] {
        closeExitPopup();
        Runtime::current().quit();
    });
}

// Needs an open popup. The listeners go first, while the buttons can still be reached through the
// pointer.
void HomeMediator::closeExitPopup() {
    eventMap.remove(_exitPopup->confirmButton().triggered);
    eventMap.remove(_exitPopup->cancelButton().triggered);
    // The member is null before the popup leaves the stage, and the temporary keeps the popup
    // alive until the call is done.
    std::exchange(_exitPopup, nullptr)->removeFromParent(true);
}

} // namespace belote
