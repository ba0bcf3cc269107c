/*
 * Arranges a team's block around its colour bar: the word above it, the avatars below it and the
 * laurels centred across it. The constructor fixes that frame, and the other methods swap textures
 * or add avatars to it.
 */
#include "ui/results/TeamDisplay.h"

#include "ui/base/Avatar.h"

namespace belote {
namespace {

// Design points.
constexpr double BAR_GAP = 5;
constexpr double AVATAR_GAP = 3;

} // namespace

TeamDisplay::TeamDisplay() {
    _laurels->visible = false;
    // Laurels wider than the bar get a negative x and overhang both sides equally: 120 over a bar
    // of 100 begins at -10.
    _laurels->x = (_colorBar->width() - _laurels->width()) / 2;
    _word->x = (_colorBar->width() - _word->width()) / 2;
    _colorBar->y = _word->height() + points(BAR_GAP);
}

void TeamDisplay::addLeftPlayer(const TeamMember& player) {
    addAvatar(player);
}

void TeamDisplay::addRightPlayer(const TeamMember& player) {
    const auto avatar = addAvatar(player);
    // Lines up the right edges of avatar and bar; the left player's avatar keeps the x it was
    // created with.
    avatar->x = _colorBar->width() - avatar->width();
}

void TeamDisplay::weTeam() {
    setTexture(*_word, "endgame_we");
}

void TeamDisplay::themTeam() {
    setTexture(*_word, "endgame_them");
}

void TeamDisplay::setTeamBlue() {
    setTexture(*_colorBar, "endgame_teamColorBar_blue");
}

void TeamDisplay::setTeamRed() {
    setTexture(*_colorBar, "endgame_teamColorBar_red");
}

// Sets only the height, just below the bar; the horizontal place is left to the caller.
std::shared_ptr<DisplayObject> TeamDisplay::addAvatar(const TeamMember& player) {
    auto avatar = addChild(avatarPicture(player.name, player.avatarUrl));
    avatar->y = _colorBar->bounds().bottom() + points(AVATAR_GAP);
    return avatar;
}

} // namespace belote
