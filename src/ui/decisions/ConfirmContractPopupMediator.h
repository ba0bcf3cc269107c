// Sends the player's answer to a coinche.
#pragma once

#include "client/requests/Requests.h"
#include "model/TableModels.h"
#include "ui/decisions/ConfirmContractPopupView.h"
#include "ui/decisions/DecisionMediator.h"

namespace belote {

// Works through the popup's interface alone; a subclass binds it to a view type and forwards that
// view's arrival and departure to onViewAdded and onViewRemoved.
class AbstractConfirmContractPopupMediator : public DecisionMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IConfirmContractPopupView& view);
    void onViewRemoved() { eventMap.removeAll(); }

private:
    // These four are null until wire has injected them, and onViewAdded dereferences them, so wire
    // must run before a view is added.
    GameData* _gameData = nullptr;
    PlayerPos* _playerPos = nullptr;
    client::PassTurnRequest* _passTurnRequest = nullptr;
    client::ChooseContractRequest* _chooseContractRequest = nullptr;
};

class ConfirmContractPopupMediator : public AbstractConfirmContractPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(ConfirmContractPopupView& view) { onViewAdded(view); }
    void viewRemoved(ConfirmContractPopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
