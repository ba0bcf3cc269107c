// The home screen's logic: into a game, the settings and the services, and out of the application.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/base/FriendInvite.h"
#include "ui/home/HomeView.h"

namespace belote {

class Crosspromotion;
class ExitTutorialPopupView;
struct UserActionsData;

// Holds the flow of the home screen that does not depend on a concrete view or service. Subclasses
// fill in the five actions below, and pass their view to `onViewAdded` and `onViewRemoved`.
class AbstractHomeMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IHomeView& view, double bannerHeight);
    void onViewRemoved(IHomeView& view);

    virtual void openConfigMenu() = 0;
    virtual void openInviteFriendsPopup() = 0;
    virtual void openMoreGamesMenu() = 0;
    virtual void openCloseExitPopup() = 0;
    virtual void createFullScreenAd() = 0;

private:
    void play();
    void updateAudio();

    // Null between views, which `updateAudio` checks.
    IHomeView* _view = nullptr;
};

class HomeMediator : public AbstractHomeMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(HomeView& view);
    void viewRemoved(HomeView& view);

private:
    void openConfigMenu() override;
    void openInviteFriendsPopup() override;
    void openMoreGamesMenu() override;
    void openCloseExitPopup() override;
    void createFullScreenAd() override;

    void openExitPopup();
    void closeExitPopup();

    UserActionsData* _userActionsData = nullptr;
    Crosspromotion* _crossPromotion = nullptr;
    // The same view by its concrete type, needed to add the exit popup as its child.
    HomeView* _myView = nullptr;
    // Set exactly while the exit popup is open; `openCloseExitPopup` decides by it.
    std::shared_ptr<ExitTutorialPopupView> _exitPopup;
    // Empty until the first view arrives, then replaced for each later one.
    std::optional<FriendInvite> _friendInvite;
};

} // namespace belote
