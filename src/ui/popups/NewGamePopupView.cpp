/*
 * Fills in the question, with continuing on the left and a new game on the right, as the accessors
 * expect.
 */
#include "ui/popups/NewGamePopupView.h"

#include "media/LocaleManager.h"

namespace belote {

void NewGamePopupView::createPopup() {
    ask({.title = LocaleManager::getString("new_game_popup_title"),
         .message = LocaleManager::getString("new_game_popup_message"),
         .leftTexture = "popup_btn_continue",
         .rightTexture = "popup_btn_newGame"});
}

} // namespace belote
