#include "ui/decisions/SelectAnnouncementPopupMediator.h"

#include "ui/base/GameWords.h"

namespace belote {

void AbstractSelectAnnouncementPopupMediator::wire(platform::Wiring& wiring) {
    DecisionMediator::wire(wiring);
    wiring.inject(_chooseAnnounce, _popupData);
}

void AbstractSelectAnnouncementPopupMediator::onViewAdded(ISelectAnnouncementPopupView& view) {
    // Over the time bar the bar hides no card on the table but the player's empty place in the
    // trick, where a card played without answering is laid over it.
    fitToTable(view, true);
    view.createPopup(PlayerAnnouncements::getInstance().getAnnounce(_popupData->announceType));
    onAnswer(view.confirmButton().released, [this] { _chooseAnnounce->execute(); });
    // Declining takes no request.
    onAnswer(view.cancelButton().released, [] {});
}

void SelectAnnouncementPopupMediator::wire(platform::Wiring& wiring) {
    AbstractSelectAnnouncementPopupMediator::wire(wiring);
    wiring.mediate<SelectAnnouncementPopupView>(*this);
}

} // namespace belote
