// The score bar across the top of the table, and the panel that slides down from behind it.
#pragma once

#include "model/ScoreModels.h"
#include "ui/base/BaseView.h"

namespace belote {

class ScorePanel;
class TeamScore;

class ITableInfoView : public virtual IBaseView {
public:
    virtual void createTopBar() = 0;
    /// Builds the panel of finished deals, hidden.
    virtual void createHighScoreHeader(int scoreGoal) = 0;

    /// Also puts the panel away at once.
    virtual void updateHighScores(const std::vector<ScoreRow>& rows, int ourAccumulated,
                                  int theirAccumulated) = 0;
    /// Slides the panel out or back.
    virtual void animateHighScores() = 0;
    virtual void updateScore(int ourPoints, int theirPoints, int ourAccumulated,
                             int theirAccumulated) = 0;
    /// Gives each team the colour of its seats.
    virtual void updatePlayerGroups(int myPosition) = 0;
    /// Ignores a score that is not above 0.
    virtual void updateHighScoreGoal(int score) = 0;
    virtual void moveY(double offset) = 0;

    [[nodiscard]] virtual double topBarHeight() const = 0;
    [[nodiscard]] virtual Button& optionsImage() const = 0;
    /// The unseen areas that toggle the panel: over the bar, and at the foot of the panel.
    [[nodiscard]] virtual DisplayObject& topBarScoresButton() const = 0;
    [[nodiscard]] virtual DisplayObject& highScoresButton() const = 0;

    // In the view's own coordinates, which `moveY` does not change.
    [[nodiscard]] virtual Rect scoresAreaRectangle() const = 0;
    [[nodiscard]] virtual Rect myCurrentScoreRectangle() const = 0;
    [[nodiscard]] virtual Rect myAccumulatedScoreRectangle() const = 0;
    [[nodiscard]] virtual Rect closeScoresListRectangle() const = 0;
};

class TableInfoView : public BaseView, public virtual ITableInfoView {
public:
    void createTopBar() override;
    void createHighScoreHeader(int scoreGoal) override;
    void updateHighScores(const std::vector<ScoreRow>& rows, int ourAccumulated,
                          int theirAccumulated) override;
    void animateHighScores() override;
    void updateScore(int ourPoints, int theirPoints, int ourAccumulated,
                     int theirAccumulated) override;
    void updatePlayerGroups(int myPosition) override;
    void updateHighScoreGoal(int score) override;
    void moveY(double offset) override { y += offset; }

    [[nodiscard]] double topBarHeight() const override { return _bar->height(); }
    [[nodiscard]] Button& optionsImage() const override { return *_optionsButton; }
    [[nodiscard]] DisplayObject& topBarScoresButton() const override { return *_touchArea; }
    [[nodiscard]] DisplayObject& highScoresButton() const override;

    [[nodiscard]] Rect scoresAreaRectangle() const override { return _touchArea->bounds(); }
    [[nodiscard]] Rect myCurrentScoreRectangle() const override;
    [[nodiscard]] Rect myAccumulatedScoreRectangle() const override;
    [[nodiscard]] Rect closeScoresListRectangle() const override;

private:
    void addDividerEndingAt(double right);
    void setPanelOpen(bool open);
    void parkPanel();
    [[nodiscard]] double openPanelY() const;
    [[nodiscard]] double hiddenPanelY() const;

    std::shared_ptr<Scale9Image> _bar;
    std::shared_ptr<TeamScore> _ourScore;
    std::shared_ptr<TeamScore> _theirScore;
    std::shared_ptr<Image> _panelIcon;
    std::shared_ptr<Button> _optionsButton;
    std::shared_ptr<Quad> _touchArea;

    std::shared_ptr<ScorePanel> _panel;
    /// Whether the panel is out, or on its way out.
    bool _panelOpen = false;
    platform::Handle _slide;
};

} // namespace belote
