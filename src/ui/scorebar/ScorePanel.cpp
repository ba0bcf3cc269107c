/*
 * Builds a panel of three blocks, header, list of deals and footer, over one background. The
 * header's width sets that of the list, and the list's sets that of the footer, so they are built
 * in that order. Whenever the scores change, the list's height is set anew, the footer moves to
 * its end and the background is stretched to the footer's bottom. The owner learns of the new size
 * only by asking for it.
 */
#include "ui/scorebar/ScorePanel.h"

#include "media/LocaleManager.h"

#include <algorithm>

namespace belote {
namespace {

constexpr Rect BACKGROUND_GRID{10, 10, 50, 50};
constexpr Rect FLAT_GRID{1, 1, 1, 1};
constexpr Color GOAL_COLOR = 0x808080;
// Further deals stay in the list but do not make the panel any taller.
constexpr std::size_t MOST_ROWS_SHOWN = 6;
constexpr double THIRD = 1.0 / 3;

// Design points.
/// Below the panel's top, which is tucked behind the bar by as much.
constexpr double HEADER_TOP = 5;
constexpr double CAPTION_SIZE = 14;
constexpr double GOAL_SIZE = 28;
constexpr double CAPTION_MARGIN = 8;

constexpr ScoreLine::Style ROW_STYLE{.background = "game_lastScores_contentBkg",
                                     .grid = FLAT_GRID,
                                     .teamShare = THIRD,
                                     .colorText = platform::WHITE,
                                     .labelSize = 10,
                                     .valueSize = 25};
constexpr ScoreLine::Style TOTALS_STYLE{.background = "game_lastScores_subtotalBkg",
                                        .grid = FLAT_GRID,
                                        .teamShare = THIRD,
                                        .colorText = platform::WHITE,
                                        .labelSize = 18,
                                        .valueSize = 38};

} // namespace

// setGoal needs the lines made by addHeader, and setScores needs the footer, so each follows the
// step that creates its parts. The closing setScores gives the panel a proper height before there
// are any deals.
ScorePanel::ScorePanel(int scoreGoal) {
    _background = addChild(gameScale9Image("game_lastScores_bkg", BACKGROUND_GRID));
    _background->setWidth(currentStageWidth());
    addHeader();
    setGoal(scoreGoal);

    _list = addChild(ItemListDisplay::makeList(ROW_STYLE, _header->width()));
    _list->setPosition({_header->x, _header->bounds().bottom()});
    addFooter();
    setScores({}, 0, 0);
}

// Centres the number between the header's left end and the end of their line. It is placed anew
// each time because its width changes with the digits: a label 60 wide in a header of 200 goes to
// 70.
void ScorePanel::setGoal(int score) {
    _goal->text = std::to_string(score);
    _goal->x = (_theirLine->bounds().right() - _goal->width()) / 2;
}

// The colours are the endings of texture names, so each must match an existing line texture.
void ScorePanel::setColors(const std::string& ours, const std::string& theirs) {
    setTexture(*_ourLine, "game_lastScores_line_" + ours);
    setTexture(*_theirLine, "game_lastScores_line_" + theirs);
}

void ScorePanel::setScores(const std::vector<ScoreRow>& rows, int ourTotal, int theirTotal) {
    // Room for one row is kept even without deals: 0 deals take one row, 3 take three and 9 take
    // six.
    const auto rowsShown = std::clamp<std::size_t>(rows.size(), 1, MOST_ROWS_SHOWN);
    _list->setItems(rows);
    _list->setHeight(_list->rowHeight() * static_cast<double>(rowsShown));
    _totals->show(ourTotal, LocaleManager::getString("end_game_total_label"), theirTotal);
    // The order matters from here: the footer follows the list's new bottom, and the background
    // then reaches to the footer's.
    _footer->y = _list->bounds().bottom();
    _background->setHeight(_footer->bounds().bottom());
}

void ScorePanel::addHeader() {
    _header = add<Sprite>();
    const auto caption =
        _header->addChild(label(LocaleManager::getString("game_score_objective"),
                                FontName::CenturyGothic, CAPTION_SIZE, platform::WHITE));
    // The placeholder gives the label a height, which the placing of the lines below relies on;
    // setGoal puts in the real number.
    _goal = _header->addChild(label("0", FontName::SnappyService, GOAL_SIZE, GOAL_COLOR));
    _goal->y = caption->height();

    _ourLine = _header->addChild(gameImage("game_lastScores_line_red"));
    _theirLine = _header->addChild(gameImage("game_lastScores_line_red"));
    // Centres both lines on the height of caption and goal together.
    _ourLine->y = _theirLine->y = (_goal->bounds().bottom() - _ourLine->height()) / 2;
    // From left to right: our line, a margin, the caption, a margin, their line.
    caption->x = _ourLine->width() + points(CAPTION_MARGIN);
    _theirLine->x = caption->bounds().right() + points(CAPTION_MARGIN);

    // Done last, because the header's width is known only once its parts are in place.
    _header->setPosition({stageCentre().x - _header->width() / 2, points(HEADER_TOP)});
}

void ScorePanel::addFooter() {
    _footer = add<Sprite>();
    _footer->x = _list->x;
    _totals = _footer->add<ScoreLine>(TOTALS_STYLE);
    _totals->setWidth(_list->width());

    const auto icon = _footer->addChild(gameImage("game_top_hideLastScores"));
    // A transparent strip as wide as the list takes the touches, so the player need not hit the
    // icon itself. It borrows the icon's height, and the icon is centred on it once it has been
    // moved below the totals.
    _closeHandle = _footer->add<Quad>(_list->width(), icon->height());
    _closeHandle->name = "closeScores";
    _closeHandle->alpha = 0;
    _closeHandle->y = _totals->height();
    icon->centreOn(_closeHandle->bounds().centre());
}

} // namespace belote
