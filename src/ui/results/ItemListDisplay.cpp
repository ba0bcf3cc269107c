/*
 * Draws a finished deal as a score line captioned with its round number, and makes the lists whose
 * rows are such lines.
 */
#include "ui/results/ItemListDisplay.h"

#include "media/LocaleManager.h"

namespace belote {

ItemListDisplay::ItemListDisplay(const ScoreLine::Style& style, double width)
    : _columns(add<ScoreLine>(style)) {
    _columns->setWidth(width);
}

// An image of the background is created only to read the row height. The factory outlives this
// call, so it copies the style, but the style merely views the background's name, whose text must
// outlive the list.
std::shared_ptr<ScoreList> ItemListDisplay::makeList(const ScoreLine::Style& style, double width) {
    const double rowHeight = BaseView::gameImage(style.background)->height();
    auto list = std::make_shared<ScoreList>(
        rowHeight, [style, width] { return std::make_shared<ItemListDisplay>(style, width); });
    list->setWidth(width);
    return list;
}

void ItemListDisplay::setData(const ScoreRow& row, std::size_t index) {
    _columns->showBackground(index % 2 == 0);
    _columns->show(row.ourScore,
                   LocaleManager::getString("end_game_round_label") + " " +
                       std::to_string(row.round),
                   row.theirScore);
}

} // namespace belote
