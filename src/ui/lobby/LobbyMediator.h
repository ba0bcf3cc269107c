// The lobby's logic: a variant leads into a game, by way of the tutorial the very first time.
#pragma once

#include "model/ScreenModels.h"
#include "ui/base/BaseMediator.h"
#include "ui/base/FriendInvite.h"
#include "ui/lobby/LobbyView.h"

namespace belote {

namespace client {
// A declaration is enough here, since the class below holds only a pointer; the source file
// includes the requests.
class AskToJoinGameRequest;
}

class AbstractLobbyMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(ILobbyView& view, double bannerHeight);
    void onViewRemoved(ILobbyView& view);

    // These three are the answers to taps that onViewAdded attaches, so they run only after a view
    // has been added.
    virtual void execute(protocol::BeloteVariant variant) = 0;
    virtual void openConfigMenu() = 0;
    virtual void openInviteFriendPopup() = 0;

    // Null until wire has run.
    UserActionsData* _userActionsData = nullptr;

private:
    void offer(Button& button, protocol::BeloteVariant variant);
};

class LobbyMediator : public AbstractLobbyMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(LobbyView& view);
    void viewRemoved(LobbyView& view) { onViewRemoved(view); }

private:
    void execute(protocol::BeloteVariant variant) override;
    void openConfigMenu() override;
    void openInviteFriendPopup() override;

    client::AskToJoinGameRequest* _joinGameRequest = nullptr;
    // Empty until viewAdded fills it, since the invitation is made anew for each view added.
    std::optional<FriendInvite> _friendInvite;
};

} // namespace belote
