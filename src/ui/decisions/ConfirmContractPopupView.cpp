/*
 * Stacks the heading over a row of two buttons, and measures that content once it is complete,
 * before the popup is drawn.
 */
#include "ui/decisions/ConfirmContractPopupView.h"

#include "ui/base/Stacks.h"

namespace belote {

void ConfirmContractPopupView::createPopup(const std::optional<StandingContract>& standing) {
    addHeading(standing);
    _skipButton = passButton();
    _redoubleButton = doublingButton("surcoincher_button");
    content().addChild(rowOf({_skipButton, _redoubleButton}, contentGap));
    measureContent();
    drawPopup();
}

} // namespace belote
