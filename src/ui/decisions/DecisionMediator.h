// The base of the mediators of the popups that ask the player for a decision at the table.
#pragma once

#include "model/GameEvents.h"
#include "ui/base/BaseMediator.h"

namespace belote {

class IPopupView;
class TableMediator;

class DecisionMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    /// Puts the popup just above the player's time bar and hand, which it is about, and leaves
    /// the rest of the table in sight. A popup under the cards keeps clear of the side hands too.
    void fitToTable(IPopupView& view, bool underCards = false) const;

    /// Makes a control an answer: the click sounds, the request goes, and the popup is closed.
    template <class Request>
    void onAnswer(platform::Signal<>& tapped, Request sendRequest) {
        onTap(tapped, [this, sendRequest] {
            sendRequest();
            _dispatcher->dispatch(TableEvent::REMOVE_GAME_POPUP);
        });
    }

private:
    TableMediator* _table = nullptr;
};

} // namespace belote
