// Fills the message popup, a bare panel that a tap or the back key closes.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/base/PopupView.h"

namespace belote {

struct PopupData;

class AbstractPopupMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IPopupView& view, platform::HAlign titlePosition);
    void onViewRemoved() { eventMap.removeAll(); }

private:
    PopupData* _popupData = nullptr;
};

class PopupMediator : public AbstractPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(PopupView& view);
    void viewRemoved(PopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
