// The bid popup of the Coinche auction: a value between two arrows, six trumps, pass and coinche.
#pragma once

#include "ui/decisions/ContractPopupView.h"

#include <array>

namespace belote {

class IMakeContractPopupView : public virtual IPopupView {
public:
    /// The trumps, from left to right.
    static constexpr std::array TRUMP_WORDS{"spades", "hearts", "clubs", "diamonds", "sa", "ta"};

    /// At first the arrows are hidden, the trumps disabled and coinche faded.
    virtual void createPopup(int contract, const std::optional<StandingContract>& standing) = 0;

    /// A hidden arrow leaves a grey picture of itself.
    virtual void changeBackButtonStatus(bool enableButton) = 0;
    virtual void changeNextButtonStatus(bool enableButton) = 0;
    virtual void enableSuitButtons() = 0;
    virtual void changeContractValue(int value) = 0;
    virtual void enableDoubleButton(bool enable) = 0;

    /// By index in `TRUMP_WORDS`.
    [[nodiscard]] virtual Button& suitButton(std::size_t index) const = 0;
    [[nodiscard]] virtual Button& lowerContract() const = 0;
    [[nodiscard]] virtual Button& raiseContract() const = 0;
    [[nodiscard]] virtual Button& skipButton() const = 0;
    [[nodiscard]] virtual Button& doubleButton() const = 0;
};

class MakeContractPopupView : public ContractPopupView, public IMakeContractPopupView {
public:
    void createPopup(int contract, const std::optional<StandingContract>& standing) override;
    void changeBackButtonStatus(bool enableButton) override;
    void changeNextButtonStatus(bool enableButton) override;
    void enableSuitButtons() override;
    void changeContractValue(int value) override;
    void enableDoubleButton(bool enable) override;

    [[nodiscard]] Button& suitButton(std::size_t index) const override {
        return *_suitButtons.at(index);
    }
    [[nodiscard]] Button& lowerContract() const override { return *_lowerContract; }
    [[nodiscard]] Button& raiseContract() const override { return *_raiseContract; }
    [[nodiscard]] Button& skipButton() const override { return *_skipButton; }
    [[nodiscard]] Button& doubleButton() const override { return *_doubleButton; }

private:
    [[nodiscard]] std::shared_ptr<Sprite> makeValueSelector();
    [[nodiscard]] std::shared_ptr<Sprite> makeTrumpRow();

    std::shared_ptr<TextField> _value;
    std::shared_ptr<Button> _lowerContract;
    std::shared_ptr<Button> _raiseContract;
    std::vector<std::shared_ptr<Button>> _suitButtons;
    std::shared_ptr<Button> _skipButton;
    std::shared_ptr<Button> _doubleButton;
};

} // namespace belote
