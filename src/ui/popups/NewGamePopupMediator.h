// Restores the saved game and joins it, or drops it and goes to the lobby.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/popups/NewGamePopupView.h"

namespace gameState {
struct Match;
}

namespace belote {

namespace client {
class AskToJoinGameRequest;
}
struct PopupData;

class AbstractNewGamePopupMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    // Builds the popup before binding its answers, whose buttons do not exist until then.
    void onViewAdded(INewGamePopupView& view);
    // The listeners capture this mediator and are dropped with the view.
    void onViewRemoved() { eventMap.removeAll(); }

private:
    void continueGame();
    void reportRefusal(std::string_view reason);
    void newGame();

    // Receives the restored game before the join request is sent. Like the pointers below, it is
    // null until wire() has run.
    gameState::Match* _match = nullptr;
    client::AskToJoinGameRequest* _joinGameRequest = nullptr;
    // Carries the text of the message shown when a restore is refused.
    PopupData* _popupData = nullptr;
};

class NewGamePopupMediator : public AbstractNewGamePopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(NewGamePopupView& view) { onViewAdded(view); }
    void viewRemoved(NewGamePopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
