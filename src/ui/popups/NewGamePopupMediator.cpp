/*
 * Lets the player resume the stored offline match or discard it. Resuming reads the stored text,
 * restores it into the shared match, closes the popup and only then asks to join; a text that
 * cannot be restored leads to a message instead. A new game clears the stored text and goes to the
 * lobby.
 */
#include "ui/popups/NewGamePopupMediator.h"

#include "client/requests/Requests.h"
#include "engine/SavedGame.h"
#include "media/LocaleManager.h"
#include "model/PersistentDataHelper.h"
#include "model/TableModels.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace belote {

void AbstractNewGamePopupMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_match, _joinGameRequest, _popupData);
}

void AbstractNewGamePopupMediator::onViewAdded(INewGamePopupView& view) {
    view.createPopup();
    eventMap.add(view.continueGame().triggered, [this] { continueGame(); });
    eventMap.add(view.newGame().triggered, [this] { newGame(); });
}

void AbstractNewGamePopupMediator::continueGame() {
    const auto savedGame = PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH);
    // With nothing stored, the tap has no effect and the popup stays open.
    if (!savedGame) {
        return;
    }
    try {
        // Done before the popup closes, so a refusal leaves both answers available. Only
        // std::runtime_error is caught.
        gameState::SavedGame::restore(*savedGame, *_match);
    } catch (const std::runtime_error& refusal) {
        reportRefusal(refusal.what());
        return;
    }
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    // The server answers with the restored game, whichever variant is named.
    _joinGameRequest->execute(protocol::CLASSIC);
}

// The stored text is kept, and this popup stays under the message: only the player drops a game.
void AbstractNewGamePopupMediator::reportRefusal(std::string_view reason) {
    platform::log::error("The saved game cannot be resumed: {}", reason);
    // PopupMediator reads these fields when its view is added, so they are set before OPEN.
    _popupData->title = LocaleManager::getString("resume_failed_popup_title");
    _popupData->content = LocaleManager::getString("resume_failed_popup_message");
    _dispatcher->dispatch(PopupEvent::OPEN, PopupType::DEFAULT);
}

void AbstractNewGamePopupMediator::newGame() {
    PersistentDataHelper::saveData(PersistentDataHelper::OFFLINE_MATCH, std::nullopt);
    // The popup is popped first; after the navigation, the step back would act on the lobby.
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATE_TO_LOBBY_SCREENS);
}

void NewGamePopupMediator::wire(platform::Wiring& wiring) {
    AbstractNewGamePopupMediator::wire(wiring);
    wiring.mediate<NewGamePopupView>(*this);
}

} // namespace belote
