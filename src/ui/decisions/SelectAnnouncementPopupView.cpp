/*
 * Lays out a single row: the question, then the yes and no pictures. The question is put together
 * from two localized strings around the meld's name, and the row is measured before the background
 * is drawn.
 */
#include "ui/decisions/SelectAnnouncementPopupView.h"

#include "media/LocaleManager.h"
#include "ui/base/Stacks.h"

namespace belote {
namespace {

// The part of the background picture that stretches; the margins outside it keep their corners
// undistorted.
constexpr Rect BACKGROUND_GRID{30, 30, 514, 19};

// Design points.
constexpr double BORDER = 10;
constexpr double QUESTION_SIZE = 18;

} // namespace

void SelectAnnouncementPopupView::createPopup(const std::string& meldName) {
    popupBorder = points(BORDER);
    const auto question =
        wrappedText(LocaleManager::getString("select_announcement_announce") + " " + meldName +
                        LocaleManager::getString("select_announcement_question_indicator"),
                    QUESTION_SIZE, maxInnerWidth());
    // Done before the row is built, because the row places the buttons by the question's size.
    question->fitToText(2 * contentGap);
    _confirmButton = gameImage("announcement_popup_btnYes");
    _cancelButton = gameImage("announcement_popup_btnNo");
    titleContent().addChild(rowOf({question, _confirmButton, _cancelButton}, contentGap));
    measureTitleContent();
    drawPopup(false, gameScale9Image("announcement_popup_bkg", BACKGROUND_GRID));
}

} // namespace belote
