/*
 * Keeps a front and a back image on the same spot and shows one of them, with the face and the
 * tints belonging to the front.
 */
#include "ui/cards/CardView.h"

#include "ui/base/GameWords.h"

namespace belote {
namespace {

constexpr const char* BACK_TEXTURE = "game_card_back_01";

} // namespace

CardView::CardView()
    : _front(addChild(gameImage(BACK_TEXTURE))), _back(addChild(gameImage(BACK_TEXTURE))) {
    _front->centrePivot();
    _back->centrePivot();
    hideFront();
}

void CardView::addCardFront(CardFace face) {
    removeCardFront();
    _face = face;
    setTexture(*_front, cardTexture(face.suit, face.rank));
}

void CardView::removeCardFront() {
    _face.reset();
    removeShadow();
    hideFront();
}

void CardView::showDisabledShadow() {
    _front->color = DISABLED_TINT;
    _disabled = true;
}

void CardView::turn(bool faceUp) {
    // A card without a face keeps showing its back, whatever is asked.
    _front->visible = faceUp && _face;
    _back->visible = !_front->visible;
}

} // namespace belote
