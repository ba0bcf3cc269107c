/*
 * Opens the trump popup for the current round and sends the answer. The texture name chosen by
 * `turnedCardTexture` decides which version the view builds, and the presence of an accept button
 * then tells which listeners to add.
 */
#include "ui/decisions/SelectTrumpPopupMediator.h"

#include "ui/base/GameWords.h"

namespace belote {

void AbstractSelectTrumpPopupMediator::wire(platform::Wiring& wiring) {
    DecisionMediator::wire(wiring);
    wiring.inject(_passTurnRequest, _chooseTrumpRequest, _popupData, _gameData);
}

void AbstractSelectTrumpPopupMediator::onViewAdded(ISelectTrumpPopupView& view) {
    _view = &view;
    fitToTable(view);
    view.createPopup(turnedCardTexture());

    onAnswer(view.skipButton().released, [this] { _passTurnRequest->execute(); });
    if (Image* accept = view.acceptButton()) {
        onAnswer(accept->released,
                 [this] { _chooseTrumpRequest->execute(client::ChooseTrumpRequest::TURNED_CARD); });
        // Without this return the loop would ask for suit buttons that the first round does not
        // create.
        return;
    }
    for (const protocol::CardSuit suit : ISelectTrumpPopupView::SUITS) {
        onAnswer(view.suitButton(suit).released,
                 [this, suit] { _chooseTrumpRequest->execute(suit); });
    }
}

void AbstractSelectTrumpPopupMediator::onViewRemoved() {
    eventMap.removeAll();
    // The rectangle getters go through this pointer, so they may be called only while a popup is
    // open.
    _view = nullptr;
}

std::string AbstractSelectTrumpPopupMediator::turnedCardTexture() const {
    if (_gameData->currentRound != protocol::CHOOSING_TRUMP) {
        return {};
    }
    // Reached in the `CHOOSING_TRUMP` round alone, where the popup data must hold a card.
    const protocol::Card& card = _popupData->card.value();
    return cardTexture(card.suit(), card.rank());
}

void SelectTrumpPopupMediator::wire(platform::Wiring& wiring) {
    AbstractSelectTrumpPopupMediator::wire(wiring);
    wiring.mediate<SelectTrumpPopupView>(*this);
}

} // namespace belote
