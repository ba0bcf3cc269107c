/*
 * Renders a table row as a band with a caption in the first column and a figure in each team's
 * column. The constructor fixes the widths from the columns it is given, and setData fills in the
 * texts and centres them on the band, so a row can be given new data at any time.
 */
#include "ui/results/ScoreListDisplay.h"

#include "ui/base/PopupView.h"

namespace belote {
namespace {

constexpr Rect BAND_GRID{0, 0, 1, 1};

// Design points.
constexpr double TEXT_SIZE = 18;
constexpr double TEXT_INDENT = 5;

std::shared_ptr<Label> emptyLabel(const char* font, double size) {
    return BaseView::label("", font, size, PopupView::TEXT_COLOR);
}

} // namespace

ScoreListDisplay::ScoreListDisplay(ScoreColumns columns, Style style)
    : _columns(columns), _band(addChild(BaseView::gameScale9Image(style.band, BAND_GRID))),
      _text(addChild(emptyLabel(FontName::CenturyGothic, TEXT_SIZE))),
      _ourPoints(addChild(emptyLabel(FontName::SnappyService, style.figureSize))),
      _theirPoints(addChild(emptyLabel(FontName::SnappyService, style.figureSize))) {
    _band->setWidth(columns.totalWidth());
    // Narrowed by the indent, so that the indented text still ends at the column's right edge.
    _text->setWidth(columns.width - BaseView::points(TEXT_INDENT));
}

void ScoreListDisplay::setData(const ScoreItem& item, std::size_t index) {
    _band->visible = index % 2 == 0;
    _text->text = item.scoreLabel;
    _ourPoints->text = item.ourPoints;
    _theirPoints->text = item.theirPoints;

    const double middle = _band->height() / 2;
    // centreOn takes a middle, so half the width is added to put the left edge at the indent: an
    // indent of 5 and a width of 95 give a centre of 52.5 and a text from 5 to 100.
    _text->centreOn({BaseView::points(TEXT_INDENT) + _text->width() / 2, middle});
    _ourPoints->centreOn({_columns.middle(ScoreColumns::OURS), middle});
    _theirPoints->centreOn({_columns.middle(ScoreColumns::THEIRS), middle});
}

} // namespace belote
