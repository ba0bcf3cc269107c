/*
 * Stacks the waiting text, an animated loader and, if asked for, a cancel button on one centre
 * line. addContent() has to come before animateLoading(), which swaps the texture of the image it
 * creates.
 */
#include "ui/popups/WaitingPlayersPopupView.h"

namespace belote {
namespace {

constexpr Rect BUTTON_GRID{50, 20, 150, 31};

// Design points.
constexpr double TEXT_SIZE = 20;
constexpr double TEXT_MARGIN = 10;
constexpr double BUTTON_PADDING = 20;

// The zero is fixed, so this suits frames of one digit.
std::string loaderTexture(int frame) {
    return "loading_dark_frame0" + std::to_string(frame);
}

} // namespace

void WaitingPlayersPopupView::addContent(std::string contentText,
                                         std::optional<std::string> buttonText) {
    const double margin = points(TEXT_MARGIN);
    // Wrapped narrower by the margin that fitToText() is then given: with 300 available and a
    // margin of 10, lines break at 290.
    const auto text = content().addChild(
        wrappedText(std::move(contentText), TEXT_SIZE, maxInnerWidth() - margin));
    text->fitToText(margin, margin);
    const double centre = text->width() / 2;

    _loadingImage = content().addChild(gameImage(loaderTexture(1)));
    _loadingImage->setPosition({centre - _loadingImage->width() / 2, text->height() + contentGap});

    if (buttonText) {
        addCancelButton(std::move(*buttonText),
                        {centre, _loadingImage->bounds().bottom() + 2 * contentGap});
    }
}

void WaitingPlayersPopupView::animateLoading(int loadingFrame) {
    // The position was worked out from the first frame and is not updated, so the frames should be
    // equally large.
    setTexture(*_loadingImage, loaderTexture(loadingFrame));
}

void WaitingPlayersPopupView::addCancelButton(std::string text, Point topCentre) {
    _cancelButton = content().add<Sprite>();
    const auto background = _cancelButton->addChild(gameScale9Image("popup_btn_bkg", BUTTON_GRID));
    const auto caption = _cancelButton->addChild(
        label(std::move(text), FontName::CenturyGothic, TEXT_SIZE, TEXT_COLOR));
    // The total for both sides: 10 + 20 gives 30 points, 15 on each side once the caption is
    // centred.
    const double padding = points(TEXT_MARGIN + BUTTON_PADDING);
    background->setSize(caption->width() + padding, caption->height() + padding);
    caption->centreOn(background->bounds().centre());
    // The point given is the middle of the button's top edge, so only x is shifted by half the
    // width.
    _cancelButton->setPosition({topCentre.x - background->width() / 2, topCentre.y});
}

} // namespace belote
