// The popup in which the player answers a coinche of the team's contract: pass or surcoinche.
#pragma once

#include "ui/decisions/ContractPopupView.h"

namespace belote {

class IConfirmContractPopupView : public virtual IPopupView {
public:
    virtual void createPopup(const std::optional<StandingContract>& standing) = 0;

    [[nodiscard]] virtual Button& redoubleButton() const = 0;
    [[nodiscard]] virtual Button& skipButton() const = 0;
};

class ConfirmContractPopupView : public ContractPopupView, public IConfirmContractPopupView {
public:
    void createPopup(const std::optional<StandingContract>& standing) override;

    [[nodiscard]] Button& redoubleButton() const override { return *_redoubleButton; }
    [[nodiscard]] Button& skipButton() const override { return *_skipButton; }

private:
    std::shared_ptr<Button> _redoubleButton;
    std::shared_ptr<Button> _skipButton;
};

} // namespace belote
