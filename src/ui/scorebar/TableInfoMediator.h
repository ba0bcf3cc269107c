// Keeps the score bar in step with the scores, and opens its panel and the options menu.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/scorebar/TableInfoView.h"

namespace belote {

struct GameData;

class AbstractTableInfoMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

    // For the tutorial, while a bar is shown. The rectangles are in the bar's own coordinates.
    void moveTableInfoView(double offset) { _view->moveY(offset); }
    void openCloseScoresList() { _view->animateHighScores(); }
    [[nodiscard]] Rect scoresAreaPosition() const { return _view->scoresAreaRectangle(); }
    [[nodiscard]] Rect myCurrentScorePosition() const { return _view->myCurrentScoreRectangle(); }
    [[nodiscard]] Rect myAccumulatedScorePosition() const {
        return _view->myAccumulatedScoreRectangle();
    }
    [[nodiscard]] Rect closeScoresListPosition() const { return _view->closeScoresListRectangle(); }

protected:
    void onViewAdded(ITableInfoView& view);
    void onViewRemoved();

    virtual void openOptionsMenu() = 0;

private:
    void toggleOnTouch(DisplayObject& area);
    void addGameInfo();
    void updateScore();
    void updateRoundScore();
    void updateHighScores();

    TableInfoData* _tableInfoData = nullptr;
    GameData* _gameData = nullptr;
    ITableInfoView* _view = nullptr;
};

class TableInfoMediator : public AbstractTableInfoMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(TableInfoView& view) { onViewAdded(view); }
    void viewRemoved(TableInfoView& /*view*/) { onViewRemoved(); }

private:
    void openOptionsMenu() override;
};

} // namespace belote
