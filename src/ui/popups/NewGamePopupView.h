// Offers to continue the saved game, or to drop it for a new one.
#pragma once

#include "ui/popups/TwoButtonPopupView.h"

namespace belote {

class INewGamePopupView : public virtual IPopupView {
public:
    virtual void createPopup() = 0;

    [[nodiscard]] virtual Button& continueGame() const = 0;
    [[nodiscard]] virtual Button& newGame() const = 0;
};

class NewGamePopupView : public TwoButtonPopupView, public virtual INewGamePopupView {
public:
    void createPopup() override;

    [[nodiscard]] Button& continueGame() const override { return leftButton(); }
    [[nodiscard]] Button& newGame() const override { return rightButton(); }
};

} // namespace belote
