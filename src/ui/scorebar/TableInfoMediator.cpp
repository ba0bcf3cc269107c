/*
 * Passes the scores held in TableInfoData to the bar and its panel, and turns taps into opening or
 * closing them. The event handlers are wired once, while the view comes and goes, so each handler
 * first checks that a view is present. Adding a view builds its parts before their touches are
 * connected, and removing it undoes those connections.
 */
#include "ui/scorebar/TableInfoMediator.h"

#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "ui/menus/OptionView.h"

namespace belote {

void AbstractTableInfoMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_tableInfoData, _gameData);

    using Self = AbstractTableInfoMediator;
    // Wraps an action so that an event arriving while no bar is shown is ignored instead of
    // reaching a null view.
    const auto whileShown = [this](void (Self::*action)()) {
        return [this, action] {
            if (_view != nullptr) {
                (this->*action)();
            }
        };
    };
    wiring.handle(TableInfoEvent::ADD_GAME_INFO, whileShown(&Self::addGameInfo));
    wiring.handle(TableInfoEvent::UPDATE_SCORE, whileShown(&Self::updateScore));
    wiring.handle(TableInfoEvent::UPDATE_ROUND_SCORE, whileShown(&Self::updateRoundScore));
    handleClaimedKey(wiring, ScreenNavigationEvent::OPTIONS_MENU_OVERRIDE,
                     whileShown(&Self::openOptionsMenu));
}

// The bar and the panel must be created before the rest: updateHighScores fills the panel, and the
// areas that take touches belong to the two of them.
void AbstractTableInfoMediator::onViewAdded(ITableInfoView& view) {
    _dispatcher->dispatch(ScreenNavigationEvent::SET_OPTIONS_MENU_OVERRIDE, this);
    _view = &view;
    view.createTopBar();
    view.createHighScoreHeader(_tableInfoData->targetScore);
    updateHighScores();
    // Shares the bar's height through GameData, so it has to be read after createTopBar.
    _gameData->tableYPosition = view.topBarHeight();

    onTap(view.optionsImage().triggered, [this] { openOptionsMenu(); });
    toggleOnTouch(view.topBarScoresButton());
    toggleOnTouch(view.highScoresButton());
}

// Clears the score data along with the view, so a bar added later starts from whatever dispose
// leaves. Setting _view to null is what silences the wired handlers.
void AbstractTableInfoMediator::onViewRemoved() {
    eventMap.removeAll();
    _tableInfoData->dispose();
    _view = nullptr;
}

// Marks the touch as stopped when it begins and toggles on release. The bar's score area and the
// panel's handle share this, so either one opens or closes the panel.
void AbstractTableInfoMediator::toggleOnTouch(DisplayObject& area) {
    eventMap.add(area.touched, [](platform::TouchEvent& touch) { touch.stopped = true; });
    onTap(area.released, [this] { openCloseScoresList(); });
}

// Seat, scores and goal are refreshed together, since the bar was built from the values known when
// it was added.
void AbstractTableInfoMediator::addGameInfo() {
    _view->updatePlayerGroups(_tableInfoData->myPosition);
    updateScore();
    _view->updateHighScoreGoal(_tableInfoData->targetScore);
}

void AbstractTableInfoMediator::updateScore() {
    const TableInfoData& data = *_tableInfoData;
    _view->updateScore(data.ourPoints, data.theirPoints, data.ourAccumulated,
                       data.theirAccumulated);
}

// Refreshes the panel's rows and totals besides the bar. updateScore alone leaves the panel
// untouched, and so does not close it.
void AbstractTableInfoMediator::updateRoundScore() {
    updateScore();
    updateHighScores();
}

void AbstractTableInfoMediator::updateHighScores() {
    const TableInfoData& data = *_tableInfoData;
    _view->updateHighScores(data.matchScores, data.ourAccumulated, data.theirAccumulated);
}

void TableInfoMediator::wire(platform::Wiring& wiring) {
    AbstractTableInfoMediator::wire(wiring);
    wiring.mediate<TableInfoView>(*this);
}

void TableInfoMediator::openOptionsMenu() {
    _dispatcher->dispatch(MenuEvent::OPEN_MENU, std::make_shared<OptionView>());
}

} // namespace belote
