/*
 * Fills in the question about leaving, with quitting on the left and playing on on the right, as
 * the view's accessors expect.
 */
#include "ui/popups/AbandonGamePopupView.h"

#include "media/LocaleManager.h"

namespace belote {

void AbandonGamePopupView::createPopup() {
    ask({.title = LocaleManager::getString("abandon_game_popup_quit"),
         .message = LocaleManager::getString("abandon_game_popup_save_warning"),
         .leftTexture = "popup_btn_quitGame",
         .rightTexture = "popup_btn_keepOnGame"});
}

} // namespace belote
