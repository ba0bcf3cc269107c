/*
 * Lays out the score bar across the stage and slides a panel of finished deals out from behind it.
 * createTopBar and createHighScoreHeader must both run before the other calls, which use the parts
 * they make. _panelOpen holds the state that is being aimed at, even during a slide, and the icon
 * follows it. New rows change the panel's height and so its hidden place, which is why every such
 * update parks it closed.
 */
#include "ui/scorebar/TableInfoView.h"

#include "platform/display/Display.h"
#include "ui/base/GameWords.h"
#include "ui/scorebar/ScorePanel.h"
#include "ui/scorebar/TeamScore.h"

namespace belote {
namespace {

constexpr Rect BAR_GRID{5, 20, 10, 60};
constexpr std::chrono::milliseconds SLIDE_TIME{400};
/// Design points of the open panel that stay behind the bar.
constexpr double PANEL_TUCK = 5;

constexpr std::string_view SHOW_ICON = "game_top_showLastScores";
constexpr std::string_view HIDE_ICON = "game_top_hideLastScores";

} // namespace

// Works from the right edge inwards and gives each team half of what remains. On a stage 800 wide,
// with an options button of 60, a blank slot of 50 and an icon of 40, the icon begins at 650 and
// each team gets 325.
void TableInfoView::createTopBar() {
    _bar = addChild(gameScale9Image("game_top_9slice_bkg", BAR_GRID));
    _bar->setWidth(currentStageWidth());

    _optionsButton = addChild(gameButton("game_top_OptionsButton"));
    _optionsButton->x = currentStageWidth() - _optionsButton->width();
    // The image is never added to the bar; only its width is used, to keep a slot empty.
    const double blankSlot = gameImage("game_top_chatButton")->width();
    _panelIcon = addChild(gameImage(SHOW_ICON));
    _panelIcon->x = _optionsButton->x - blankSlot - _panelIcon->width();

    const platform::Size teamSize{_panelIcon->x / 2, topBarHeight()};
    _ourScore = add<TeamScore>("game_top_score_we", teamSize);
    _theirScore = add<TeamScore>("game_top_score_them", teamSize);
    _theirScore->x = teamSize.width;

    // The dividers close our score, their score and the blank slot.
    for (const double right : {_theirScore->x, _panelIcon->x, _optionsButton->x}) {
        addDividerEndingAt(right);
    }

    // Covers both scores and the icon but stops short of the blank slot, so it does not cover the
    // options button.
    _touchArea = add<Quad>(_panelIcon->bounds().right(), topBarHeight());
    _touchArea->name = "scoresArea";
    _touchArea->alpha = 0;
}

void TableInfoView::createHighScoreHeader(int scoreGoal) {
    _panel = std::make_shared<ScorePanel>(scoreGoal);
    // Index 0 puts the panel behind the bar, which hides it while it is parked.
    addChildAt(_panel, 0);
    parkPanel();
}

void TableInfoView::updateHighScores(const std::vector<ScoreRow>& rows, int ourAccumulated,
                                     int theirAccumulated) {
    _panel->setScores(rows, ourAccumulated, theirAccumulated);
    parkPanel();
}

// Both slides aim at a fixed place, so one that begins midway still ends wholly in or wholly out.
void TableInfoView::animateHighScores() {
    setPanelOpen(!_panelOpen);
    // The panel must be visible before it moves in either direction; the callback hides it again
    // only if it ended closed.
    _panel->visible = true;
    _slide = platform::Display::current().clock.tween(
        *_panel, SLIDE_TIME, {.y = _panelOpen ? openPanelY() : hiddenPanelY()},
        [this] { _panel->visible = _panelOpen; });
}

void TableInfoView::updateScore(int ourPoints, int theirPoints, int ourAccumulated,
                                int theirAccumulated) {
    _ourScore->setScore(ourPoints, ourAccumulated);
    _theirScore->setScore(theirPoints, theirAccumulated);
}

void TableInfoView::updatePlayerGroups(int myPosition) {
    const std::string ours = teamColor(myPosition);
    // Neighbouring seats belong to opposite teams, and the remainder takes the last seat round to
    // seat 0.
    const std::string theirs = teamColor((myPosition + 1) % GameConfig::NUM_PLAYERS);
    _ourScore->setColor(ours);
    _theirScore->setColor(theirs);
    _panel->setColors(ours, theirs);
}

void TableInfoView::updateHighScoreGoal(int score) {
    // A goal of zero or less is ignored, and the panel keeps the one it had.
    if (score > 0) {
        _panel->setGoal(score);
    }
}

DisplayObject& TableInfoView::highScoresButton() const {
    return _panel->closeHandle();
}

Rect TableInfoView::myCurrentScoreRectangle() const {
    return _ourScore->pointsLabel().boundsIn(this);
}

Rect TableInfoView::myAccumulatedScoreRectangle() const {
    return _ourScore->totalLabel().boundsIn(this);
}

Rect TableInfoView::closeScoresListRectangle() const {
    return _panel->closeHandle().boundsIn(this);
}

void TableInfoView::addDividerEndingAt(double right) {
    const auto divider = addChild(gameImage("game_top_div"));
    divider->x = right - divider->width();
}

// Changes the state and the icon only; moving the panel is up to the caller.
void TableInfoView::setPanelOpen(bool open) {
    _panelOpen = open;
    setTexture(*_panelIcon, open ? HIDE_ICON : SHOW_ICON);
}

// Cancels the slide first, as a running one would go on moving the panel after it has been put
// away.
void TableInfoView::parkPanel() {
    _slide.cancel();
    setPanelOpen(false);
    _panel->y = hiddenPanelY();
    _panel->visible = false;
}

double TableInfoView::openPanelY() const {
    return topBarHeight() - points(PANEL_TUCK);
}

// Raises the open place by the panel's full height, so its bottom ends behind the bar. With an
// open place of 95, a panel 300 high is parked at -205 and reaches down to 95.
double TableInfoView::hiddenPanelY() const {
    return openPanelY() - _panel->height();
}

} // namespace belote
