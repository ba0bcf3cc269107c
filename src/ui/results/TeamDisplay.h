// One team on the end-of-game screen: its word, its colour bar and its two avatars.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

struct TeamMember {
    std::string name;
    std::string avatarUrl;
};

/// As wide as its colour bar.
class TeamDisplay : public BaseView {
public:
    TeamDisplay();

    void addLeftPlayer(const TeamMember& player);
    void addRightPlayer(const TeamMember& player);

    void weTeam();
    void themTeam();
    void setTeamBlue();
    void setTeamRed();
    void showWinner() { _laurels->visible = true; }

    /// The colour bar's, in the block's own units: the laurels may reach beyond it.
    [[nodiscard]] double getTeamWidth() const { return _colorBar->width(); }

private:
    std::shared_ptr<DisplayObject> addAvatar(const TeamMember& player);

    std::shared_ptr<Image> _laurels = addChild(gameImage("endgame_victoryLaurels"));
    std::shared_ptr<Image> _word = addChild(gameImage("endgame_we"));
    std::shared_ptr<Image> _colorBar = addChild(gameImage("endgame_teamColorBar_blue"));
};

} // namespace belote
