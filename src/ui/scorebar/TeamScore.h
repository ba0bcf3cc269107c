// One team's part of the score bar: its tag on its colour, over "points of the deal / total".
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class TeamScore : public BaseView {
public:
    TeamScore(std::string_view tagTexture, platform::Size size);

    /// Shows the strip, which is hidden until the team's colour is known.
    void setColor(const std::string& color);
    void setScore(int dealPoints, int total);

    [[nodiscard]] const Label& pointsLabel() const { return *_points; }
    [[nodiscard]] const Label& totalLabel() const { return *_total; }

private:
    void alignPoints();

    std::shared_ptr<Image> _strip;
    std::shared_ptr<Label> _points;
    std::shared_ptr<Label> _total;
};

} // namespace belote
