// The lobby's panel: the game's logo over one button for each variant.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class ISinglePlayerLobby : public virtual IBaseView {
public:
    /// Spreads the logo and the buttons from the top of the stage over that height.
    virtual void create(double lobbyHeight) = 0;

    /// Centres the settings button in a stretch of the bottom row. Gives the button when it does
    /// not fit there, for the caller to place, and else null.
    [[nodiscard]] virtual Button* addConfigButton(double posX, double areaWidth, double posY) = 0;

    [[nodiscard]] virtual Button& belote() const = 0;
    [[nodiscard]] virtual Button& beloteAA() const = 0;
    [[nodiscard]] virtual Button& coinche() const = 0;
    /// Hidden: the variant is not offered.
    [[nodiscard]] virtual Button& contree() const = 0;
    [[nodiscard]] virtual Button& configButton() const = 0;
};

class SinglePlayerLobby : public BaseView, public virtual ISinglePlayerLobby {
public:
    void create(double lobbyHeight) override;
    [[nodiscard]] Button* addConfigButton(double posX, double areaWidth, double posY) override;

    [[nodiscard]] Button& belote() const override { return *_belote; }
    [[nodiscard]] Button& beloteAA() const override { return *_beloteAA; }
    [[nodiscard]] Button& coinche() const override { return *_coinche; }
    [[nodiscard]] Button& contree() const override { return *_contree; }
    [[nodiscard]] Button& configButton() const override { return *_configButton; }

private:
    std::shared_ptr<Button> _belote = gameButton("singleplayer_btn_beloteClassic");
    std::shared_ptr<Button> _beloteAA = gameButton("singleplayer_btn_beloteClassicAA");
    std::shared_ptr<Button> _coinche = gameButton("singleplayer_btn_beloteCoinchee");
    std::shared_ptr<Button> _contree = gameButton("singleplayer_btn_beloteContree");
    std::shared_ptr<Button> _configButton;
};

} // namespace belote
