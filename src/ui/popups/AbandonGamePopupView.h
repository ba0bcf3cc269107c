// Asks whether the player really leaves the game in progress.
#pragma once

#include "ui/popups/TwoButtonPopupView.h"

namespace belote {

class IAbandonGamePopupView : public virtual IPopupView {
public:
    // Has to run before either accessor below is used, since it creates the buttons they refer to.
    virtual void createPopup() = 0;

    [[nodiscard]] virtual Button& quitGame() const = 0;
    [[nodiscard]] virtual Button& returnToGame() const = 0;
};

class AbandonGamePopupView : public TwoButtonPopupView, public virtual IAbandonGamePopupView {
public:
    void createPopup() override;

    // Left and right follow the textures given in createPopup(); change both together.
    [[nodiscard]] Button& quitGame() const override { return leftButton(); }
    [[nodiscard]] Button& returnToGame() const override { return rightButton(); }
};

} // namespace belote
