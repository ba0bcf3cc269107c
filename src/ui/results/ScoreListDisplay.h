// One row of the end-of-deal popup's table: what is counted, and each team's figure.
#pragma once

#include "platform/controls/List.h"
#include "ui/base/BaseView.h"

namespace belote {

struct ScoreItem {
    std::string scoreLabel;
    std::string ourPoints;
    std::string theirPoints;
};

/// The three equal columns of the end-of-deal popup.
struct ScoreColumns {
    enum Column { TEXT, OURS, THEIRS };

    [[nodiscard]] static Column ofTeam(bool ours) { return ours ? OURS : THEIRS; }
    [[nodiscard]] double left(Column column) const {
        return (width + gap) * static_cast<int>(column);
    }
    [[nodiscard]] double middle(Column column) const { return left(column) + width / 2; }
    [[nodiscard]] double totalWidth() const { return left(THEIRS) + width; }

    double width = 0;
    double gap = 0;
};

class ScoreListDisplay : public platform::ItemRenderer<ScoreItem> {
public:
    struct Style {
        const char* band;
        /// In design points.
        double figureSize;
    };

    static constexpr Style ROW{"endround_scoresBkg_round", 24};
    static constexpr Style FINAL_SCORE{"endround_scoresBkg_total", 32};

    ScoreListDisplay(ScoreColumns columns, Style style);

    /// Only even rows show their band, which stripes the table.
    void setData(const ScoreItem& item, std::size_t index) override;

    /// As wide as the columns and as high as the style's band.
    [[nodiscard]] Rect localBounds() const override { return _band->bounds(); }

private:
    ScoreColumns _columns;
    std::shared_ptr<Scale9Image> _band;
    std::shared_ptr<Label> _text;
    std::shared_ptr<Label> _ourPoints;
    std::shared_ptr<Label> _theirPoints;
};

} // namespace belote
