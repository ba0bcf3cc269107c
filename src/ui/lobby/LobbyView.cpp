/*
 * Lays out the lobby from the bottom up: the height of the back button fixes the top of the bottom
 * row, and the panel with the logo and variants gets the space above it. The settings button goes
 * between the two outer buttons, and if that stretch is too narrow the whole row is regrouped
 * around the middle of the stage.
 */
#include "ui/lobby/LobbyView.h"

#include "ui/base/FriendInvite.h"

#include <cmath>

namespace belote {
namespace {

// Design points.
constexpr double BANNER_GAP = 15;
constexpr double GROUP_GAP = 5;

} // namespace

void LobbyView::init(double bannerHeight) {
    addChild(backgroundImage("main_bkg_01"));
    _back = addChild(gameButton("singleplayer_btnBack"));
    _inviteFriends = addChild(inviteButton());
    const double rowTop =
        currentStageHeight() - bannerHeight - points(BANNER_GAP) - _back->height();

    _singlePlayerView = add<SinglePlayerLobby>();
    _singlePlayerView->visible = false;
    _singlePlayerView->create(rowTop);

    // The outer buttons line up with the edges of the first variant button, whose bounds are final
    // only after create.
    const Rect band = _singlePlayerView->belote().bounds();
    _back->setPosition({band.x, rowTop});
    _inviteFriends->setPosition({band.right() - _inviteFriends->width(), rowTop});

    const double gapLeft = _back->bounds().right();
    if (Button* misfit =
            _singlePlayerView->addConfigButton(gapLeft, _inviteFriends->x - gapLeft, rowTop)) {
        regroupBottomRow(*misfit);
    }
}

// Packs the three buttons side by side. With widths of 100, 120 and 100, a gap of 10 and a stage
// of 400, the group is 340 wide, so they start at 30, 140 and 270.
void LobbyView::regroupBottomRow(Button& config) {
    const double gap = points(GROUP_GAP);
    const double groupWidth = _back->width() + config.width() + _inviteFriends->width() + 2 * gap;
    _back->x = std::trunc((currentStageWidth() - groupWidth) / 2);
    config.x = _back->bounds().right() + gap;
    _inviteFriends->x = config.bounds().right() + gap;
}

} // namespace belote
