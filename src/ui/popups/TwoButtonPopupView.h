// The base of the popups that put a question: a title, a message, and two answers side by side.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

class TwoButtonPopupView : public PopupView {
protected:
    /// Sizes are design points.
    struct Question {
        std::string title;
        std::string message;
        double messageSize = 18;
        std::string_view leftTexture;
        std::string_view rightTexture;
        /// Between each button and its end of the content.
        double buttonInset = 0;
    };

    /// Builds and draws the whole popup.
    void ask(const Question& question);

    [[nodiscard]] Button& leftButton() const { return *_leftButton; }
    [[nodiscard]] Button& rightButton() const { return *_rightButton; }

private:
    std::shared_ptr<Button> _leftButton;
    std::shared_ptr<Button> _rightButton;
};

} // namespace belote
