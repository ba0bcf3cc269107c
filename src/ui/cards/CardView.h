// One card on the table, centred on its position. It has no identity of its own: it is given a
// face when it is to be seen, and loses it when the deal ends.
#pragma once

#include "ui/base/BaseView.h"
#include "ui/base/Orientation.h"
#include "ui/cards/CardFace.h"

namespace belote {

class CardView : public BaseView {
public:
    static constexpr Color DISABLED_TINT = 0x848482;
    static constexpr Color TRUMP_TINT = 0xFFF8C6;

    CardView();

    /// Gives the card a new, untinted face, and leaves it face down.
    void addCardFront(CardFace face);
    void removeCardFront();
    void showFront() { turn(true); }
    void hideFront() { turn(false); }

    // The tints act on the face only.
    void showDisabledShadow();
    void showTrumpShadow() { _front->color = TRUMP_TINT; }
    void removeShadow() { _front->color = platform::WHITE; }

    [[nodiscard]] std::optional<CardFace> face() const { return _face; }
    [[nodiscard]] bool isFaceUp() const { return _front->visible; }
    [[nodiscard]] Color tint() const { return _front->color; }

    /// Whether the card was ever greyed, in whatever deal.
    [[nodiscard]] bool disabled() const { return _disabled; }

    /// The side that holds the card, or that played it.
    Orientation holder = Orientation::BOTTOM;

private:
    void turn(bool faceUp);

    std::shared_ptr<Image> _front;
    std::shared_ptr<Image> _back;
    std::optional<CardFace> _face;
    bool _disabled = false;
};

} // namespace belote
