// A yes/no confirmation. The screen that asks puts it on its own view and handles the answers.
#pragma once

#include "ui/popups/TwoButtonPopupView.h"

namespace belote {

class ExitTutorialPopupView : public TwoButtonPopupView {
public:
    /// An empty text stands for that of the question about leaving the tutorial.
    void createPopup(const std::string& title = "", const std::string& message = "");

    [[nodiscard]] Button& confirmButton() const { return leftButton(); }
    [[nodiscard]] Button& cancelButton() const { return rightButton(); }
};

} // namespace belote
