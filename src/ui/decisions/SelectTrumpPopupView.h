// The popup of the two trump rounds: take the turned card, then name a suit; or pass.
#pragma once

#include "protocol/Messages.h"
#include "ui/base/PopupView.h"

#include <array>

namespace belote {

class ISelectTrumpPopupView : public virtual IPopupView {
public:
    /// From left to right.
    static constexpr std::array SUITS{protocol::SPADES, protocol::HEARTS, protocol::CLUBS,
                                      protocol::DIAMONDS};

    /// Builds the first round around that card, or the second for an empty name.
    virtual void createPopup(std::string_view cardTexture) = 0;

    [[nodiscard]] virtual Image& skipButton() const = 0;

    /// Null in the second round.
    [[nodiscard]] virtual Image* acceptButton() const = 0;

    /// In the second round only.
    [[nodiscard]] virtual Image& suitButton(protocol::CardSuit suit) const = 0;

    // In the view's own coordinates.
    [[nodiscard]] virtual Rect skipButtonRectangle() const = 0;
    [[nodiscard]] virtual Rect suitButtonsRectangle() const = 0;
};

class SelectTrumpPopupView : public PopupView, public ISelectTrumpPopupView {
public:
    void createPopup(std::string_view cardTexture) override;

    [[nodiscard]] Image& skipButton() const override { return *_skipButton; }
    [[nodiscard]] Image* acceptButton() const override { return _acceptButton.get(); }
    [[nodiscard]] Image& suitButton(protocol::CardSuit suit) const override {
        return *_suitButtons.at(suit);
    }

    [[nodiscard]] Rect skipButtonRectangle() const override;
    [[nodiscard]] Rect suitButtonsRectangle() const override;

private:
    void addTurnedCard(std::string_view cardTexture);
    void addSuits();

    std::shared_ptr<Image> _skipButton;
    std::shared_ptr<Image> _acceptButton;
    /// By suit.
    std::array<std::shared_ptr<Image>, SUITS.size()> _suitButtons;
};

} // namespace belote
