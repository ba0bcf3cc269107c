/*
 * Asks a yes/no question with the caller's title and message, each falling back on the tutorial's
 * text separately when it is empty.
 */
#include "ui/popups/ExitTutorialPopupView.h"

#include "media/LocaleManager.h"

namespace belote {
namespace {

// Design points.
constexpr double MESSAGE_SIZE = 20;
constexpr double BUTTON_INSET = 25;

// Only the default is a key to look up; a given text is shown as it stands.
std::string textOr(const std::string& text, std::string_view defaultKey) {
    return text.empty() ? LocaleManager::getString(defaultKey) : text;
}

} // namespace

void ExitTutorialPopupView::createPopup(const std::string& title, const std::string& message) {
    ask({.title = textOr(title, "tutorial_popup_title"),
         .message = textOr(message, "tutorial_popup_message"),
         .messageSize = MESSAGE_SIZE,
         .leftTexture = "announcement_popup_btnYes",
         .rightTexture = "announcement_popup_btnNo",
         .buttonInset = BUTTON_INSET});
}

} // namespace belote
