// Fills the message popup, a bare panel that only the back key closes.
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

private:
    PopupData* _popupData = nullptr;
};

class PopupMediator : public AbstractPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(PopupView& view) { onViewAdded(view, platform::HAlign::CENTER); }
    /// The popup has no controls to stop listening to.
    static void viewRemoved(PopupView& /*view*/) {}
};

} // namespace belote
