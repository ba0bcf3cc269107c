// The base of the mediators of the popups that ask the player for a decision at the table.
#pragma once

#include "model/GameEvents.h"
#include "ui/base/BaseMediator.h"

namespace belote {

class DecisionMediator : public BaseMediator {
protected:
    /// Makes a control an answer: the click sounds, the request goes, and the popup is closed.
    template <class Request>
    void onAnswer(platform::Signal<>& tapped, Request sendRequest) {
        onTap(tapped, [this, sendRequest] {
            sendRequest();
            _dispatcher->dispatch(TableEvent::REMOVE_GAME_POPUP);
        });
    }
};

} // namespace belote
