// The bar that asks whether to declare a meld. It has no shade: a card may be played instead.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

class ISelectAnnouncementPopupView : public virtual IPopupView {
public:
    virtual void createPopup(const std::string& meldName) = 0;

    [[nodiscard]] virtual Image& confirmButton() const = 0;
    [[nodiscard]] virtual Image& cancelButton() const = 0;
};

class SelectAnnouncementPopupView : public PopupView, public ISelectAnnouncementPopupView {
public:
    void createPopup(const std::string& meldName) override;

    [[nodiscard]] Image& confirmButton() const override { return *_confirmButton; }
    [[nodiscard]] Image& cancelButton() const override { return *_cancelButton; }

private:
    std::shared_ptr<Image> _confirmButton;
    std::shared_ptr<Image> _cancelButton;
};

} // namespace belote
