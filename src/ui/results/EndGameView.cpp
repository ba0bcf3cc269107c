#include "ui/results/EndGameView.h"

#include "media/LocaleManager.h"

#include <algorithm>
#include <cmath>

namespace belote {
namespace {

constexpr Rect BACKGROUND_GRID{50, 50, 100, 100};
constexpr Rect HIGHLIGHT_GRID{2, 2, 206, 6};
constexpr double TEAM_SCALE = 0.9;
constexpr double TEAM_COLUMN_SHARE = 0.4;

// Design points.
constexpr double CONTENT_GAP = 15;
constexpr double BORDER_GAP = 25;
constexpr double TITLE_SIZE = 32;

/// Between the title, its divider, the teams, the scores, their divider and the buttons.
constexpr int GAPS = 5;
/// Beside the teams' line: one on either side of the versus icon.
constexpr int TEAM_GAPS = 2;
/// Beside the totals' texts: one at either end of each.
constexpr int TOTALS_GAPS = 4;
/// Between the buttons, which stand one gap away from the middle on either side.
constexpr int BUTTON_GAPS = 2;

constexpr ScoreLine::Style ROW_STYLE{.background = "endgame_scoresBkg_round",
                                     .grid = {2, 2, 6, 46},
                                     .teamShare = TEAM_COLUMN_SHARE,
                                     .labelSize = 12,
                                     .valueSize = 20};
constexpr ScoreLine::Style TOTALS_STYLE{.background = "endgame_scoresBkg_total",
                                        .grid = {2, 5, 6, 65},
                                        .teamShare = TEAM_COLUMN_SHARE,
                                        .labelSize = 18,
                                        .valueSize = 28};

} // namespace

EndGameView::EndGameView() : _contentGap(points(CONTENT_GAP)), _borderGap(points(BORDER_GAP)) {
    addChild(shade(1));
    _panel = std::make_shared<Sprite>();
    _background = _panel->addChild(gameScale9Image("popup_bkg", BACKGROUND_GRID));
}

void EndGameView::addTitle(std::string text) {
    _title =
        _panel->addChild(label(std::move(text), FontName::Bellerrose, TITLE_SIZE, platform::BLACK));
    _titleDiv = _panel->addChild(gameImage("popup_div"));
}

void EndGameView::addMyTeam(const TeamMember& left, const TeamMember& right) {
    _myTeam = addTeam(left, right);
    _myTeam->weTeam();
}

void EndGameView::addTheirTeam(const TeamMember& left, const TeamMember& right) {
    _theirTeam = addTeam(left, right);
    _theirTeam->themTeam();
}

void EndGameView::setWinner(bool playerIsBlue, MatchResult matchResult) {
    _versus = _panel->addChild(gameImage("endgame_versus"));
    TeamDisplay& blueTeam = playerIsBlue ? *_myTeam : *_theirTeam;
    TeamDisplay& redTeam = playerIsBlue ? *_theirTeam : *_myTeam;
    blueTeam.setTeamBlue();
    redTeam.setTeamRed();
    if (matchResult == MatchResult::TIE) {
        return;
    }
    TeamDisplay& winners = winner(matchResult);
    winners.showWinner();
    _winnerHighlight = gameScale9Image(
        &winners == &blueTeam ? "endgame_winner_blue" : "endgame_winner_red", HIGHLIGHT_GRID);
    _winnerHighlight->setWidth(barWidth(winners));
    _winnerHighlight->touchable = false;
}

void EndGameView::createStatistics(const std::vector<ScoreRow>& scores) {
    // The rows take the width of the widest line of the panel, which is known once the buttons
    // are made.
    _scores = scores;
}

void EndGameView::createTotalScores(int ourTotal, int theirTotal) {
    _totals = _panel->add<ScoreLine>(TOTALS_STYLE);
    _totals->show(ourTotal, LocaleManager::getString("end_game_total_label"), theirTotal);
    if (_winnerHighlight) {
        _panel->addChild(_winnerHighlight);
    }
}

void EndGameView::createButtons() {
    _buttonDiv = _panel->addChild(gameImage("popup_div"));
    _menuButton = _panel->addChild(gameButton("endgame_btn_menu"));
    _playAgainButton = _panel->addChild(gameButton("endgame_btn_playAgain"));
}

void EndGameView::measureView(double bannerHeight) {
    // On the stage from now on, where the list measures its scroll bar.
    addChild(_panel);
    const double width = innerWidth();
    makeList();
    _titleDiv->setWidth(width);
    _buttonDiv->setWidth(width);
    _totals->setWidth(scoresWidth());

    const double teamsHeight =
        std::max({_myTeam->height(), _theirTeam->height(), _versus->height()});
    const double buttonsHeight = std::max(_menuButton->height(), _playAgainButton->height());
    const double fixedHeight = titleHeight() + _titleDiv->height() + teamsHeight +
                               _totals->height() + _buttonDiv->height() + buttonsHeight +
                               GAPS * _contentGap + 2 * _borderGap;
    const platform::Size panelWidth{width + 2 * _borderGap, 0};

    // The rows that fit once the panel is as narrow as the screen needs, and at least one.
    const Rect room = panelRoom(bannerHeight);
    const double available = room.height / fitScale(panelWidth, {room.width, room.height});
    const double rowsThatFit =
        std::max(1.0, std::floor((available - fixedHeight) / _list->rowHeight()));
    _list->setHeight(std::min(_list->height(), rowsThatFit * _list->rowHeight()));
    // The rows keep the width of the totals under them; the scroll bar stands beside them, in
    // the border.
    _list->setWidth(scoresWidth() + _list->barRoom());

    _background->setSize(panelWidth.width, fixedHeight + _list->height());
    _panel->setScale(
        fitScale({_background->width(), _background->height()}, {room.width, room.height}));
    _panel->setPosition({});
    _panel->centreOn(room.centre());
}

void EndGameView::drawView(MatchResult matchResult) {
    const Rect inner = _background->bounds().inflated(-_borderGap);
    const double centre = inner.centre().x;
    double top = inner.y;
    const auto stack = [&top](DisplayObject& element, double left, double height, double gapBelow) {
        element.setPosition({left, top});
        top += height + gapBelow;
    };

    stack(*_title, centre - _title->width() / 2, titleHeight(), _contentGap);
    stack(*_titleDiv, inner.x, _titleDiv->height(), _contentGap);
    // Each block stands by its bar, so that its laurels stay within the border.
    const double overhang = (_myTeam->width() - barWidth(*_myTeam)) / 2;
    const double myLeft = inner.x + overhang;
    const double theirLeft = inner.right() - overhang - barWidth(*_theirTeam);
    _theirTeam->setPosition({theirLeft, top});
    stack(*_myTeam, myLeft, std::max(_myTeam->height(), _theirTeam->height()), _contentGap);
    const double myBarRight = myLeft + barWidth(*_myTeam);
    _versus->centreOn({(myBarRight + theirLeft) / 2, _myTeam->bounds().centre().y});
    stack(*_list, myLeft, _list->height(), 0);
    stack(*_totals, myLeft, _totals->height(), _contentGap);
    stack(*_buttonDiv, inner.x, _buttonDiv->height(), _contentGap);
    _menuButton->setPosition({centre - _contentGap - _menuButton->width(), top});
    _playAgainButton->setPosition({centre + _contentGap, top});

    if (_winnerHighlight) {
        _winnerHighlight->setPosition({winner(matchResult).x, _list->y});
        _winnerHighlight->setHeight(_list->height() + _totals->height());
    }
}

void EndGameView::makeList() {
    // Under the winners' highlight, which stands over the list and the totals.
    _list = ItemListDisplay::makeList(ROW_STYLE, scoresWidth());
    _panel->addChildAt(_list, _panel->childIndex(*_totals));
    _list->setItems(_scores);
    _list->setHeight(_list->rowHeight() * static_cast<double>(_scores.size()));
}

std::shared_ptr<TeamDisplay> EndGameView::addTeam(const TeamMember& left, const TeamMember& right) {
    auto team = _panel->add<TeamDisplay>();
    team->addLeftPlayer(left);
    team->addRightPlayer(right);
    team->setScale(TEAM_SCALE);
    return team;
}

TeamDisplay& EndGameView::winner(MatchResult matchResult) const {
    return matchResult == MatchResult::VICTORY ? *_myTeam : *_theirTeam;
}

double EndGameView::innerWidth() const {
    return std::max(
        {_title->width(),
         _myTeam->width() + _versus->width() + _theirTeam->width() + TEAM_GAPS * _contentGap,
         _totals->textsWidth() + TOTALS_GAPS * _contentGap,
         _menuButton->width() + _playAgainButton->width() + BUTTON_GAPS * _contentGap});
}

double EndGameView::scoresWidth() const {
    const double overhang = (_myTeam->width() - barWidth(*_myTeam)) / 2;
    return innerWidth() - 2 * overhang;
}

double EndGameView::barWidth(const TeamDisplay& team) {
    return team.getTeamWidth() * TEAM_SCALE;
}

} // namespace belote
