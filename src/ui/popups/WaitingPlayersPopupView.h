// Shown until a deal starts: a text over a loader, and perhaps a way out.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

class IWaitingPlayersPopupView : public virtual IPopupView {
public:
    static constexpr int LOADER_FRAMES = 4;

    /// Without a text for it there is no cancel button.
    virtual void addContent(std::string contentText,
                            std::optional<std::string> buttonText = std::nullopt) = 0;

    /// Shows one of the loader's frames, counted from 1.
    virtual void animateLoading(int loadingFrame) = 0;

    /// Null when there is none.
    [[nodiscard]] virtual Sprite* cancelButton() const = 0;
};

class WaitingPlayersPopupView : public PopupView, public virtual IWaitingPlayersPopupView {
public:
    void addContent(std::string contentText,
                    std::optional<std::string> buttonText = std::nullopt) override;
    void animateLoading(int loadingFrame) override;

    [[nodiscard]] Sprite* cancelButton() const override { return _cancelButton.get(); }

private:
    void addCancelButton(std::string text, Point topCentre);

    std::shared_ptr<Image> _loadingImage;
    std::shared_ptr<Sprite> _cancelButton;
};

} // namespace belote
