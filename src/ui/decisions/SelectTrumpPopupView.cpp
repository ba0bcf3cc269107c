/*
 * Builds either version of the trump popup under one title. A texture name gives a framed card
 * with accept and pass beside it; an empty one gives the suits in a row with pass below.
 */
#include "ui/decisions/SelectTrumpPopupView.h"

#include "media/LocaleManager.h"
#include "model/PlayerCard.h"
#include "ui/base/Stacks.h"

namespace belote {

void SelectTrumpPopupView::createPopup(std::string_view cardTexture) {
    shadeAlpha = LIGHT_SHADE;
    addTitle(LocaleManager::getString("select_trump_popup_title"), platform::HAlign::CENTER);
    addTitleDiv();
    // Created before the branch because both layouts place it.
    _skipButton = gameImage("popup_btn_passer");
    if (cardTexture.empty()) {
        addSuits();
    } else {
        addTurnedCard(cardTexture);
    }
    measureContent();
    drawPopup();
}

Rect SelectTrumpPopupView::skipButtonRectangle() const {
    return _skipButton->boundsIn(this);
}

Rect SelectTrumpPopupView::suitButtonsRectangle() const {
    // The row follows the order of `SUITS`, so its two outer buttons span the rest. If they cover
    // 0 to 40 and 150 to 190, the result runs from 0 to 190.
    return suitButton(SUITS.front()).boundsIn(this).united(suitButton(SUITS.back()).boundsIn(this));
}

void SelectTrumpPopupView::addTurnedCard(std::string_view cardTexture) {
    const auto framedCard = std::make_shared<Sprite>();
    const Rect frame = framedCard->addChild(gameImage("popup_trumpCard_bkg"))->bounds();
    // Both pictures share the same parent, so the frame's centre can be used as it is.
    framedCard->addChild(gameImage(cardTexture))->centreOn(frame.centre());

    _acceptButton = gameImage("popup_btn_prendre");
    const double gap = 2 * contentGap;
    content().addChild(rowOf({framedCard, columnOf({_acceptButton, _skipButton}, gap)}, gap));
}

void SelectTrumpPopupView::addSuits() {
    StackItems suits;
    for (const protocol::CardSuit suit : SUITS) {
        // Stored by the suit's own value, not by its place in the row, so the values have to lie
        // within 0 to 3; `at` throws otherwise.
        _suitButtons.at(suit) =
            gameImage("popup_btn_suit_" + PlayerCard::getInstance().getCardSuit(suit));
        suits.push_back(_suitButtons.at(suit));
    }
    content().addChild(columnOf({rowOf(suits, contentGap), _skipButton}, contentGap));
}

} // namespace belote
