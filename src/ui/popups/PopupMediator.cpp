/*
 * Shows the title and text found in the shared popup data and closes on a tap. The data is read
 * once, when the view is added, so whoever opens the popup must fill it beforehand.
 */
#include "ui/popups/PopupMediator.h"

#include "model/TableModels.h"

namespace belote {

void AbstractPopupMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_popupData);
}

void AbstractPopupMediator::onViewAdded(IPopupView& view, platform::HAlign titlePosition) {
    view.addTitle(_popupData->title, titlePosition);
    view.addTitleDiv();
    view.addSimpleTextContent(_popupData->content);
    // Comes last, once the title and the text are in place.
    view.drawPopup();
}

void PopupMediator::wire(platform::Wiring& wiring) {
    AbstractPopupMediator::wire(wiring);
    wiring.mediate<PopupView>(*this);
}

// The shade covers the whole screen, so a tap anywhere lands on the popup.
void PopupMediator::viewAdded(PopupView& view) {
    onViewAdded(view, platform::HAlign::CENTER);
    onTap(view.released,
          [this] { _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK); });
}

} // namespace belote
