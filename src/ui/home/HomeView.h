// The first screen: the logo, the play button, and a row of lesser buttons above the banner.
#pragma once

#include "platform/controls/SkinnedButton.h"
#include "ui/base/BaseView.h"

namespace belote {

class IHomeView : public virtual IBaseView {
public:
    /// Builds the screen, leaving the banner's strip free.
    virtual void init(double bannerHeight) = 0;

    [[nodiscard]] virtual Button& singlePlayerButton() const = 0;
    [[nodiscard]] virtual Button& configButton() const = 0;
    /// Selected while sound is off.
    [[nodiscard]] virtual platform::ToggleButton& soundButton() const = 0;
    [[nodiscard]] virtual Button& inviteFriends() const = 0;
    [[nodiscard]] virtual Button& moreGames() const = 0;
};

class HomeView : public BaseView, public virtual IHomeView {
public:
    void init(double bannerHeight) override;

    [[nodiscard]] Button& singlePlayerButton() const override { return *_singlePlayerButton; }
    [[nodiscard]] Button& configButton() const override { return *_configButton; }
    [[nodiscard]] platform::ToggleButton& soundButton() const override { return *_soundButton; }
    [[nodiscard]] Button& inviteFriends() const override { return *_inviteFriends; }
    [[nodiscard]] Button& moreGames() const override { return *_moreGames; }

private:
    /// Gives the lower edge of the game's logo.
    double addHeader();
    /// Gives the upper edge of the row, which is as wide as the play button.
    double addBottomRow(double bottom);

    std::shared_ptr<Button> _singlePlayerButton;
    std::shared_ptr<Button> _configButton;
    std::shared_ptr<platform::ToggleButton> _soundButton;
    std::shared_ptr<Button> _inviteFriends;
    std::shared_ptr<Button> _moreGames;
};

} // namespace belote
