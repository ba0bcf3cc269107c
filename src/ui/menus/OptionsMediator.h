// The logic of the in-game options menu. A change is stored and broadcast at once, for the game
// goes on under the menu.
#pragma once

#include "platform/core/Scheduler.h"
#include "ui/base/BaseMediator.h"

#include <cstdint>

namespace belote {

class IOptionView;
class OptionView;
class PlayerPos;
struct WebContainerData;

class AbstractOptionsMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IOptionView& view);
    void onViewRemoved();
    void updateHintsButton();

    virtual void updateSpeed(platform::Duration moveSpeed) = 0;
    virtual void updateBackground(std::uint32_t color) = 0;
    virtual void updateGameHint(bool minimized) = 0;

private:
    void bindButtons();
    void bindSpeeds();
    void bindColors();
    void updatePlayersInfo();

    PlayerPos* _playerPos = nullptr;
    WebContainerData* _webContainerPopupData = nullptr;
    IOptionView* _view = nullptr;
};

class OptionsMediator : public AbstractOptionsMediator {
public:
    void wire(platform::Wiring& wiring) override;
    void viewAdded(OptionView& view);
    void viewRemoved(OptionView& /*view*/) { onViewRemoved(); }

private:
    void updateSpeed(platform::Duration moveSpeed) override;
    void updateBackground(std::uint32_t color) override;
    void updateGameHint(bool minimized) override;
};

} // namespace belote
