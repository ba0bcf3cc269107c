// Shows the page that `WebContainerData` names, for as long as the web-page popup is open.
#pragma once

#include "ui/base/BaseMediator.h"

namespace belote {

class IWebContainerPopupView;
class WebContainerPopupView;
struct WebContainerData;

class AbstractWebContainerPopupMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IWebContainerPopupView& view, double bannerHeight);
    void onViewRemoved();

private:
    void showPage();

    WebContainerData* _webContainerData = nullptr;
    IWebContainerPopupView* _view = nullptr;
    platform::Handle _showing;
};

class WebContainerPopupMediator : public AbstractWebContainerPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;
    void viewAdded(WebContainerPopupView& view);
    void viewRemoved(WebContainerPopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
