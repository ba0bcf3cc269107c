// The panel of finished deals: the target score, a row for each deal, the totals and a handle.
#pragma once

#include "ui/results/ItemListDisplay.h"

namespace belote {

/// As wide as the stage, and as high as its rows make it.
class ScorePanel : public BaseView {
public:
    explicit ScorePanel(int scoreGoal);

    void setGoal(int score);
    void setColors(const std::string& ours, const std::string& theirs);
    void setScores(const std::vector<ScoreRow>& rows, int ourTotal, int theirTotal);

    [[nodiscard]] DisplayObject& closeHandle() const { return *_closeHandle; }

private:
    void addHeader();
    void addFooter();

    std::shared_ptr<Scale9Image> _background;
    std::shared_ptr<Sprite> _header;
    std::shared_ptr<Label> _goal;
    std::shared_ptr<Image> _ourLine;
    std::shared_ptr<Image> _theirLine;
    std::shared_ptr<ScoreList> _list;
    std::shared_ptr<Sprite> _footer;
    std::shared_ptr<ScoreLine> _totals;
    std::shared_ptr<Quad> _closeHandle;
};

} // namespace belote
