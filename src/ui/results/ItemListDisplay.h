// The rows of the two lists of finished deals: at the end of the game, and under the score bar.
#pragma once

#include "model/ScoreModels.h"
#include "platform/controls/List.h"
#include "ui/results/ScoreLine.h"

namespace belote {

using ScoreList = platform::List<ScoreRow>;

/// One deal. Every other row has a background, beginning with the first.
class ItemListDisplay : public platform::ItemRenderer<ScoreRow> {
public:
    ItemListDisplay(const ScoreLine::Style& style, double width);

    /// An empty list of no height, whose rows are of this class.
    [[nodiscard]] static std::shared_ptr<ScoreList> makeList(const ScoreLine::Style& style,
                                                             double width);

    void setData(const ScoreRow& row, std::size_t index) override;

private:
    std::shared_ptr<ScoreLine> _columns;
};

} // namespace belote
