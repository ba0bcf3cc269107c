// One line of a table of scores: our points, a caption and their points over a background.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class ScoreLine : public Sprite {
public:
    /// Sizes are design points.
    struct Style {
        std::string_view background;
        Rect grid;
        /// The share of the width that each team's column takes.
        double teamShare = 0;
        Color colorText = platform::BLACK;
        double labelSize = 0;
        double valueSize = 0;
    };

    explicit ScoreLine(const Style& style);

    void show(int ours, std::string caption, int theirs);
    void showBackground(bool shown) { _background->visible = shown; }

    /// The three texts side by side, at their own size, whatever the width of the line.
    [[nodiscard]] double textsWidth() const;

    /// The background's, whatever the height of the texts' lines.
    [[nodiscard]] Rect localBounds() const override { return _background->bounds(); }
    void setWidth(double width) override;

private:
    void placeLabels();

    double _teamShare;
    std::shared_ptr<Scale9Image> _background;
    std::shared_ptr<Label> _ours;
    std::shared_ptr<Label> _caption;
    std::shared_ptr<Label> _theirs;
};

} // namespace belote
