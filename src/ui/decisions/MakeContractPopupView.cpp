/*
 * Builds the bid popup as a column: heading, value field, trump row, then pass and coinche.
 * Everything starts in its least permissive state, with arrows hidden, trumps disabled and coinche
 * faded, and the mediator opens up what the standing contract allows. The setters reach into
 * children made by `createPopup`, so that has to run first.
 */
#include "ui/decisions/MakeContractPopupView.h"

#include "media/LocaleManager.h"
#include "ui/base/Stacks.h"

namespace belote {
namespace {

constexpr double FADED_ALPHA = 0.4;

// Design points.
constexpr double MESSAGE_SIZE = 18;
constexpr double VALUE_SIZE = 36;

/// A hidden button over its grey picture, at one end of the field.
std::shared_ptr<Button> addArrow(Sprite& field, const std::string& texture, platform::HAlign end) {
    const Rect box = field.localBounds();
    const auto picture = field.addChild(BaseView::gameImage(texture + "_disabled"));
    // The right arrow is set back by its own width: in a field 200 wide, a picture 30 wide stands
    // at 170. The button then takes the same x, so showing it covers the grey picture exactly
    // where it lies.
    picture->x = end == platform::HAlign::LEFT ? 0 : box.width - picture->width();
    auto button = field.addChild(BaseView::gameButton(texture + "_on"));
    button->x = picture->x;
    button->visible = false;
    return button;
}

} // namespace

void MakeContractPopupView::createPopup(int contract,
                                        const std::optional<StandingContract>& standing) {
    addHeading(standing);
    _skipButton = passButton();
    _doubleButton = doublingButton("coincher_button");
    content().addChild(columnOf(
        {makeValueSelector(), makeTrumpRow(), rowOf({_skipButton, _doubleButton}, contentGap)},
        contentGap));
    // The text field is created empty inside `makeValueSelector`, so the value can be set no
    // earlier than this.
    changeContractValue(contract);
    enableDoubleButton(false);
    // Measuring comes after the last child is added, and drawing after measuring, so that the
    // frame fits the content.
    measureContent();
    drawPopup();
}

void MakeContractPopupView::changeBackButtonStatus(bool enableButton) {
    _lowerContract->visible = enableButton;
}

void MakeContractPopupView::changeNextButtonStatus(bool enableButton) {
    _raiseContract->visible = enableButton;
}

void MakeContractPopupView::enableSuitButtons() {
    for (const auto& button : _suitButtons) {
        button->setEnabled(true);
    }
}

void MakeContractPopupView::changeContractValue(int value) {
    _value->text = std::to_string(value);
}

void MakeContractPopupView::enableDoubleButton(bool enable) {
    _doubleButton->alpha = enable ? 1 : FADED_ALPHA;
    // Fading alone would leave the button answering taps.
    _doubleButton->touchable = enable;
}

std::shared_ptr<Sprite> MakeContractPopupView::makeValueSelector() {
    const auto field = std::make_shared<Sprite>();
    const Rect box = field->addChild(gameImage("popup_contractValue_bkg"))->bounds();
    // As large as the background picture, and added before the arrows, which therefore lie above
    // it.
    _value = field->add<TextField>(
        platform::Size{box.width, box.height}, "",
        platform::TextFormat{FontName::SnappyService, points(VALUE_SIZE), TEXT_COLOR});
    _lowerContract = addArrow(*field, "popup_contractValue_btnBack", platform::HAlign::LEFT);
    _raiseContract = addArrow(*field, "popup_contractValue_btnNext", platform::HAlign::RIGHT);

    const auto message = label(LocaleManager::getString("contract_popup_message"),
                               FontName::CenturyGothic, MESSAGE_SIZE, TEXT_COLOR);
    return columnOf({message, field}, contentGap);
}

std::shared_ptr<Sprite> MakeContractPopupView::makeTrumpRow() {
    // The copy into a `std::string` is what lets the word be joined to the texture prefix. Buttons
    // are appended in `TRUMP_WORDS` order, and that order is the index `suitButton` takes.
    for (const std::string word : TRUMP_WORDS) {
        _suitButtons.emplace_back(gameButton("popup_btn_suit_" + word))->setEnabled(false);
    }
    return rowOf({_suitButtons.begin(), _suitButtons.end()}, contentGap);
}

} // namespace belote
