/*
 * Places decision popups in the room that the table reports as open.
 */
#include "ui/decisions/DecisionMediator.h"

#include "ui/base/PopupView.h"
#include "ui/table/TableMediator.h"

namespace belote {

void DecisionMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_table);
}

void DecisionMediator::fitToTable(IPopupView& view, bool underCards) const {
    // With no room reported the popup is left unfitted.
    if (const std::optional<Rect> room = _table->openTable()) {
        view.fitInto(*room, true, underCards ? _table->sideHands() : std::vector<Rect>{});
    }
}

} // namespace belote
