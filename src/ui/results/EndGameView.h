// The end of a game: its result, the two teams, the score of every deal, and the ways on.
#pragma once

#include "ui/results/ItemListDisplay.h"
#include "ui/results/TeamDisplay.h"

namespace belote {

enum class MatchResult { VICTORY = 1, DEFEAT, TIE };

/// Built by calling every operation once, in this order.
class IEndGameView : public virtual IBaseView {
public:
    virtual void addTitle(std::string text) = 0;
    virtual void addMyTeam(const TeamMember& left, const TeamMember& right) = 0;
    virtual void addTheirTeam(const TeamMember& left, const TeamMember& right) = 0;
    virtual void setWinner(bool playerIsBlue, MatchResult matchResult) = 0;
    virtual void createStatistics(const std::vector<ScoreRow>& scores) = 0;
    virtual void createTotalScores(int ourTotal, int theirTotal) = 0;
    virtual void createButtons() = 0;

    /// Sizes the panel, cutting the list to the whole rows that fit above the banner.
    virtual void measureView(double bannerHeight) = 0;
    virtual void drawView(MatchResult matchResult) = 0;

    [[nodiscard]] virtual Button& menuButton() const = 0;
    [[nodiscard]] virtual Button& playAgainButton() const = 0;
};

class EndGameView : public BaseView, public virtual IEndGameView {
public:
    EndGameView();

    void addTitle(std::string text) override;
    void addMyTeam(const TeamMember& left, const TeamMember& right) override;
    void addTheirTeam(const TeamMember& left, const TeamMember& right) override;
    void setWinner(bool playerIsBlue, MatchResult matchResult) override;
    void createStatistics(const std::vector<ScoreRow>& scores) override;
    void createTotalScores(int ourTotal, int theirTotal) override;
    void createButtons() override;
    void measureView(double bannerHeight) override;
    void drawView(MatchResult matchResult) override;

    [[nodiscard]] Button& menuButton() const override { return *_menuButton; }
    [[nodiscard]] Button& playAgainButton() const override { return *_playAgainButton; }

    /// What the panel's texts and controls stand on.
    [[nodiscard]] const DisplayObject* panelBackdrop() const { return _background.get(); }

private:
    std::shared_ptr<TeamDisplay> addTeam(const TeamMember& left, const TeamMember& right);
    void makeList();
    [[nodiscard]] TeamDisplay& winner(MatchResult matchResult) const;

    /// The width of the widest line inside the panel's border.
    [[nodiscard]] double innerWidth() const;
    /// The title counts for half its height.
    [[nodiscard]] double titleHeight() const { return _title->height() / 2; }
    /// From the left end of the player's team's bar to the right end of the other team's.
    [[nodiscard]] double scoresWidth() const;
    /// A team's block is as wide as its bar; its laurels may reach beyond.
    [[nodiscard]] static double barWidth(const TeamDisplay& team);

    const double _contentGap;
    const double _borderGap;

    /// Holds all but the backdrop, and is drawn smaller on a screen too small for it.
    std::shared_ptr<Sprite> _panel;
    std::shared_ptr<Scale9Image> _background;
    std::shared_ptr<Label> _title;
    std::shared_ptr<Image> _titleDiv;
    std::shared_ptr<TeamDisplay> _myTeam;
    std::shared_ptr<TeamDisplay> _theirTeam;
    std::shared_ptr<Image> _versus;
    /// Null on a tie.
    std::shared_ptr<Scale9Image> _winnerHighlight;
    std::vector<ScoreRow> _scores;
    std::shared_ptr<ScoreList> _list;
    std::shared_ptr<ScoreLine> _totals;
    std::shared_ptr<Image> _buttonDiv;
    std::shared_ptr<Button> _menuButton;
    std::shared_ptr<Button> _playAgainButton;
};

} // namespace belote
