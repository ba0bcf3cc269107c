/*
 * Lays out two scores and a caption in three columns over a background whose width decides theirs.
 * Changing the texts or the width places the labels again, so show and setWidth may come in either
 * order.
 */
#include "ui/results/ScoreLine.h"

namespace belote {

ScoreLine::ScoreLine(const Style& style)
    : _teamShare(style.teamShare),
      _background(addChild(BaseView::gameScale9Image(style.background, style.grid))),
      _ours(
          addChild(BaseView::label("", FontName::SnappyService, style.valueSize, style.colorText))),
      _caption(
          addChild(BaseView::label("", FontName::CenturyGothic, style.labelSize, style.colorText))),
      _theirs(addChild(
          BaseView::label("", FontName::SnappyService, style.valueSize, style.colorText))) {}

void ScoreLine::show(int ours, std::string caption, int theirs) {
    _ours->text = std::to_string(ours);
    _caption->text = std::move(caption);
    _theirs->text = std::to_string(theirs);
    placeLabels();
}

// Measures fresh labels with the same text and format, because the line's own labels have been
// given the widths of their columns.
double ScoreLine::textsWidth() const {
    double width = 0;
    for (const Label* text : {_ours.get(), _caption.get(), _theirs.get()}) {
        width += platform::Label(text->text, text->format).width();
    }
    return width;
}

void ScoreLine::setWidth(double width) {
    _background->setWidth(width);
    placeLabels();
}

void ScoreLine::placeLabels() {
    const Rect line = _background->bounds();
    const double teamWidth = line.width * _teamShare;
    const auto place = [&line](Label& label, double left, double columnWidth) {
        label.setWidth(columnWidth);
        label.centreOn({left + columnWidth / 2, line.centre().y});
    };
    place(*_ours, 0, teamWidth);
    place(*_caption, teamWidth, line.width - 2 * teamWidth);
    place(*_theirs, line.width - teamWidth, teamWidth);
}

} // namespace belote
