// Declares the offered meld, or lets it go.
#pragma once

#include "client/requests/Requests.h"
#include "model/TableModels.h"
#include "ui/decisions/DecisionMediator.h"
#include "ui/decisions/SelectAnnouncementPopupView.h"

namespace belote {

// Links the yes and no buttons to the offered meld. Both count as answers, but a request is sent
// for yes alone.
class AbstractSelectAnnouncementPopupMediator : public DecisionMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(ISelectAnnouncementPopupView& view);
    // Drops the listeners on the buttons of the view that is leaving.
    void onViewRemoved() { eventMap.removeAll(); }

private:
    client::ChooseAnnounceRequest* _chooseAnnounce = nullptr;
    // Read when the view is added: its `announceType` picks the meld named in the question.
    PopupData* _popupData = nullptr;
};

class SelectAnnouncementPopupMediator : public AbstractSelectAnnouncementPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(SelectAnnouncementPopupView& view) { onViewAdded(view); }
    void viewRemoved(SelectAnnouncementPopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
