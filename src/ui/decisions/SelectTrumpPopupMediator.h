// Sends the player's answer in a trump round.
#pragma once

#include "client/requests/Requests.h"
#include "model/TableModels.h"
#include "ui/decisions/DecisionMediator.h"
#include "ui/decisions/SelectTrumpPopupView.h"

namespace belote {

class AbstractSelectTrumpPopupMediator : public DecisionMediator {
public:
    void wire(platform::Wiring& wiring) override;

    /// In the popup's coordinates, while one is open.
    [[nodiscard]] Rect skipButtonPosition() const { return _view->skipButtonRectangle(); }

    /// Likewise, in the second round only.
    [[nodiscard]] Rect suitButtonsPosition() const { return _view->suitButtonsRectangle(); }

protected:
    void onViewAdded(ISelectTrumpPopupView& view);
    void onViewRemoved();

private:
    /// Empty in the second round.
    [[nodiscard]] std::string turnedCardTexture() const;

    client::PassTurnRequest* _passTurnRequest = nullptr;
    client::ChooseTrumpRequest* _chooseTrumpRequest = nullptr;
    PopupData* _popupData = nullptr;
    GameData* _gameData = nullptr;
    ISelectTrumpPopupView* _view = nullptr;
};

class SelectTrumpPopupMediator : public AbstractSelectTrumpPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(SelectTrumpPopupView& view) { onViewAdded(view); }
    void viewRemoved(SelectTrumpPopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
