// The screen on which a variant is chosen: the background and the bottom row around the panel.
#pragma once

#include "ui/lobby/SinglePlayerLobby.h"

namespace belote {

class ILobbyView : public virtual IBaseView {
public:
    /// Builds the screen, leaving the banner's strip free. The panel is hidden at first.
    virtual void init(double bannerHeight) = 0;
    virtual void showSingleplayer() = 0;

    [[nodiscard]] virtual Button& back() const = 0;
    [[nodiscard]] virtual Button& inviteFriends() const = 0;
    [[nodiscard]] virtual ISinglePlayerLobby& singlePlayerView() const = 0;
};

class LobbyView : public BaseView, public virtual ILobbyView {
public:
    void init(double bannerHeight) override;
    void showSingleplayer() override { _singlePlayerView->visible = true; }

    [[nodiscard]] Button& back() const override { return *_back; }
    [[nodiscard]] Button& inviteFriends() const override { return *_inviteFriends; }
    [[nodiscard]] ISinglePlayerLobby& singlePlayerView() const override {
        return *_singlePlayerView;
    }

private:
    void regroupBottomRow(Button& config);

    std::shared_ptr<Button> _back;
    std::shared_ptr<Button> _inviteFriends;
    std::shared_ptr<SinglePlayerLobby> _singlePlayerView;
};

} // namespace belote
