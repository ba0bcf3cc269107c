/*
 * Lays out a question as a title, a message and two buttons in a row beneath it, then draws the
 * popup round them.
 */
#include "ui/popups/TwoButtonPopupView.h"

#include <algorithm>

namespace belote {
namespace {

/// Design points, shared between the top and the bottom of the message.
constexpr double MESSAGE_MARGIN = 16;

} // namespace

void TwoButtonPopupView::ask(const Question& question) {
    addTitle(question.title, platform::HAlign::CENTER);
    addTitleDiv();

    _leftButton = content().addChild(gameButton(question.leftTexture));
    _rightButton = content().addChild(gameButton(question.rightTexture));
    const double inset = points(question.buttonInset);
    const double buttonsWidth = _leftButton->width() + contentGap + _rightButton->width();
    // The box grows when the buttons need more room: with a popup width of 200, buttons of 90, a
    // gap of 10 and insets of 25, it becomes 240. The buttons thus stay at least contentGap apart.
    const double boxWidth = std::max(popupWidth(), buttonsWidth + 2 * inset);

    const auto message =
        content().addChild(wrappedText(question.message, question.messageSize, boxWidth));
    message->setSize(boxWidth, message->height() + points(MESSAGE_MARGIN));

    const double buttonsTop = message->height() + contentGap;
    _leftButton->setPosition({inset, buttonsTop});
    _rightButton->setPosition({boxWidth - inset - _rightButton->width(), buttonsTop});

    measureContent();
    drawPopup();
}

} // namespace belote
