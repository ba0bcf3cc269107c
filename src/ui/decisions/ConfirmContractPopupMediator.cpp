/*
 * Shows the standing contract in the popup and sends the answer: skipping passes the turn,
 * redoubling confirms the contract.
 */
#include "ui/decisions/ConfirmContractPopupMediator.h"

namespace belote {

void AbstractConfirmContractPopupMediator::wire(platform::Wiring& wiring) {
    DecisionMediator::wire(wiring);
    wiring.inject(_gameData, _playerPos, _passTurnRequest, _chooseContractRequest);
}

void AbstractConfirmContractPopupMediator::onViewAdded(IConfirmContractPopupView& view) {
    fitToTable(view);
    // The buttons exist only once the popup is created, and their accessors dereference them, so
    // this must come before the answers are bound.
    view.createPopup(StandingContract::of(*_gameData, *_playerPos));
    onAnswer(view.skipButton().triggered, [this] { _passTurnRequest->execute(); });
    onAnswer(view.redoubleButton().triggered,
             [this] { _chooseContractRequest->confirmContract(); });
}

void ConfirmContractPopupMediator::wire(platform::Wiring& wiring) {
    AbstractConfirmContractPopupMediator::wire(wiring);
    wiring.mediate<ConfirmContractPopupView>(*this);
}

} // namespace belote
