/*
 * Drives the web-page popup. Adding the view builds its background at once, and after a short
 * delay showPage() picks a shipped page, a web address or a notice. The delayed call uses the
 * stored view pointer, so onViewRemoved() cancels it before giving the view up.
 */
#include "ui/popups/WebContainerPopupMediator.h"

#include "media/LocaleManager.h"
#include "model/ScreenModels.h"
#include "platform/display/Display.h"
#include "services/ads/VantroAdsController.h"
#include "ui/popups/WebContainerPopupView.h"

namespace belote {
namespace {

constexpr std::chrono::milliseconds PAGE_DELAY{100};

} // namespace

void AbstractWebContainerPopupMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_webContainerData);
}

void AbstractWebContainerPopupMediator::onViewAdded(IWebContainerPopupView& view,
                                                    double bannerHeight) {
    _view = &view;
    // Comes first: it makes the close button wired below and the web view that showPage() loads
    // into.
    view.createBackground(bannerHeight);
    _showing = platform::Display::current().clock.after(PAGE_DELAY, [this] { showPage(); });
    onTap(view.closeOwnButton().triggered,
          [this] { _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK); });
}

void AbstractWebContainerPopupMediator::onViewRemoved() {
    eventMap.removeAll();
    _showing.cancel();
    std::exchange(_view, nullptr)->hideWebPage();
}

void AbstractWebContainerPopupMediator::showPage() {
    const std::string& page = _webContainerData->urlPage;
    // The local flag is tested before emptiness, so the notice appears only for a non-local page
    // with no address.
    if (_webContainerData->isPageLocal) {
        _view->showLocalPage(page);
    } else if (page.empty()) {
        // The feedback page has no address while no web host is set.
        _view->showNotice(LocaleManager::getString("feedback_page_unavailable"));
    } else {
        _view->showWebPage(page);
    }
}

void WebContainerPopupMediator::wire(platform::Wiring& wiring) {
    AbstractWebContainerPopupMediator::wire(wiring);
    wiring.mediate<WebContainerPopupView>(*this);
}

void WebContainerPopupMediator::viewAdded(WebContainerPopupView& view) {
    onViewAdded(view, VantroAdsController::getInstance().bannerHeight());
}

} // namespace belote
