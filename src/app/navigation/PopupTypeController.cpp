/*
 * Turns a popup code into a newly made view, which `ScreenNavigationController::open` records and
 * shows.
 */
#include "app/navigation/PopupTypeController.h"

#include "ui/popups/AbandonGamePopupView.h"
#include "ui/popups/NewGamePopupView.h"
#include "ui/popups/WaitingPlayersPopupView.h"
#include "ui/popups/WebContainerPopupView.h"

namespace belote {

std::shared_ptr<DisplayObject> PopupTypeController::popup(PopupType popupType) {
    switch (popupType) {
    case PopupType::DEFAULT: return std::make_shared<PopupView>();
    case PopupType::WAITING_PLAYERS: return std::make_shared<WaitingPlayersPopupView>();
    case PopupType::ABANDON_GAME_POPUP: return std::make_shared<AbandonGamePopupView>();
    case PopupType::NEW_GAME_POPUP: return std::make_shared<NewGamePopupView>();
    case PopupType::WEB_VIEW_POPUP: return std::make_shared<WebContainerPopupView>();
    }
    // Reached when the value matches no case. `open` takes the null as a refusal and leaves the
    // history as it was.
    return nullptr;
}

} // namespace belote
