// Leaves the game in progress for the home screen, keeping the saved game, or lets it go on.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/popups/AbandonGamePopupView.h"

namespace belote {

namespace client {
class AskToJoinLobbyRequest;
}
struct UserActionsData;

class AbstractAbandonGamePopupMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IAbandonGamePopupView& view);
    void onViewRemoved() { eventMap.removeAll(); }

private:
    void quitGame();

    client::AskToJoinLobbyRequest* _askToJoinLobby = nullptr;
    UserActionsData* _userActionsData = nullptr;
};

class AbandonGamePopupMediator : public AbstractAbandonGamePopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(AbandonGamePopupView& view) { onViewAdded(view); }
    void viewRemoved(AbandonGamePopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
