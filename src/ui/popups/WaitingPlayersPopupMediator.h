// The waiting popup's two faces: before the first deal, when the player may still go back to the
// lobby, and while a deal that everybody passed is dealt again. The next deal closes either.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/popups/WaitingPlayersPopupView.h"

namespace belote {

namespace client {
class AskToJoinLobbyRequest;
}
struct PopupData;
class TableMediator;
struct UserActionsData;

class AbstractWaitingPlayersPopupMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    /// Before anything is added: the texts are laid out for the room.
    void fitToTable(IWaitingPlayersPopupView& view) const;
    /// Draws the popup, whose content has been added.
    void onViewAdded(IWaitingPlayersPopupView& view);
    void onViewRemoved();
    void leaveForLobby();

    PopupData* _popupData = nullptr;

private:
    void initGameBackOverride();

    client::AskToJoinLobbyRequest* _askToJoinLobby = nullptr;
    UserActionsData* _userActionsData = nullptr;
    TableMediator* _table = nullptr;
    /// The loader's frame.
    int _count = 0;
    platform::Handle _loadingAnimation;
};

class WaitingPlayersPopupMediator : public AbstractWaitingPlayersPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(WaitingPlayersPopupView& view);
    void viewRemoved(WaitingPlayersPopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
