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
    _background = addChild(gameScale9Image("popup_bkg", BACKGROUND_GRID));
}

void EndGameView::addTitle(std::string text) {
    _title = addChild(label(std::move(text), FontName::Bellerrose, TITLE_SIZE, platform::BLACK));
    _titleDiv = addChild(gameImage("popup_div"));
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
    _versus = addChild(gameImage("endgame_versus"));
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
    _winnerHighlight->setWidth(winners.width());
    _winnerHighlight->touchable = false;
}

void EndGameView::createStatistics(const std::vector<ScoreRow>& scores) {
    _list = addChild(ItemListDisplay::makeList(ROW_STYLE, innerWidth()));
    _list->setItems(scores);
    _list->setHeight(_list->rowHeight() * static_cast<double>(scores.size()));
}

void EndGameView::createTotalScores(int ourTotal, int theirTotal) {
    _totals = add<ScoreLine>(TOTALS_STYLE);
    _totals->setWidth(innerWidth());
    _totals->show(ourTotal, LocaleManager::getString("end_game_total_label"), theirTotal);
    if (_winnerHighlight) {
        addChild(_winnerHighlight);
    }
}

void EndGameView::createButtons() {
    _buttonDiv = addChild(gameImage("popup_div"));
    _menuButton = addChild(gameButton("endgame_btn_menu"));
    _playAgainButton = addChild(gameButton("endgame_btn_playAgain"));
}

void EndGameView::measureView(double bannerHeight) {
    _title->setWidth(innerWidth());
    _titleDiv->setWidth(innerWidth());
    _buttonDiv->setWidth(innerWidth());

    const double fixedHeight = _title->height() + _titleDiv->height() + _myTeam->height() +
                               _totals->height() + _buttonDiv->height() + _menuButton->height() +
                               GAPS * _contentGap + 2 * _borderGap;
    const double available = currentStageHeight() - bannerHeight;
    const double rowsThatFit =
        std::max(1.0, std::floor((available - fixedHeight) / _list->rowHeight()));
    _list->setHeight(std::min(_list->height(), rowsThatFit * _list->rowHeight()));
    // The rows keep the width of the totals under them; the scroll bar stands beside them, in
    // the border.
    _list->setWidth(innerWidth() + _list->barRoom());

    _background->setSize(innerWidth() + 2 * _borderGap, fixedHeight + _list->height());
    _background->centreOn({stageCentre().x, available / 2});
}

void EndGameView::drawView(MatchResult matchResult) {
    const Rect inner = _background->bounds().inflated(-_borderGap);
    const double centre = inner.centre().x;
    double top = inner.y;
    const auto stack = [&top](DisplayObject& element, double left, double gapBelow) {
        element.setPosition({left, top});
        top += element.height() + gapBelow;
    };

    stack(*_title, centre - _title->width() / 2, _contentGap);
    stack(*_titleDiv, inner.x, _contentGap);
    _theirTeam->setPosition({inner.right() - _theirTeam->width(), top});
    stack(*_myTeam, inner.x, _contentGap);
    _versus->centreOn({centre, _myTeam->bounds().centre().y});
    stack(*_list, inner.x, 0);
    stack(*_totals, inner.x, _contentGap);
    stack(*_buttonDiv, inner.x, _contentGap);
    _menuButton->setPosition({centre - _contentGap - _menuButton->width(), top});
    _playAgainButton->setPosition({centre + _contentGap, top});

    if (_winnerHighlight) {
        _winnerHighlight->setPosition({winner(matchResult).x, _list->y});
        _winnerHighlight->setHeight(_list->height() + _totals->height());
    }
}

std::shared_ptr<TeamDisplay> EndGameView::addTeam(const TeamMember& left, const TeamMember& right) {
    auto team = add<TeamDisplay>();
    team->addLeftPlayer(left);
    team->addRightPlayer(right);
    team->setScale(TEAM_SCALE);
    return team;
}

TeamDisplay& EndGameView::winner(MatchResult matchResult) const {
    return matchResult == MatchResult::VICTORY ? *_myTeam : *_theirTeam;
}

double EndGameView::innerWidth() const {
    return _myTeam->width() + _versus->width() + _theirTeam->width() + 2 * _contentGap;
}

} // namespace belote
