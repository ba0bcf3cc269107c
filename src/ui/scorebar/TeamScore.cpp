/*
 * Lays out a team's numbers once, in the constructor; afterwards only the texts, the strip's look
 * and the horizontal place of the deal's points change. The total is the anchor, and alignPoints
 * hangs the points on its left edge, so it must run after a change of text.
 */
#include "ui/scorebar/TeamScore.h"

#include "media/LocaleManager.h"

#include <algorithm>
#include <numeric>

namespace belote {
namespace {

// Design points.
constexpr double SIDE_MARGIN = 5;
constexpr double TOP_MARGIN = 2;
constexpr double POINTS_SIZE = 32;
constexpr double TOTAL_SIZE = 18;

} // namespace

TeamScore::TeamScore(std::string_view tagTexture, platform::Size size) {
    _strip = addChild(gameImage("game_top_color_blue"));
    _strip->visible = false;
    _strip->setPosition({points(SIDE_MARGIN), points(TOP_MARGIN)});
    _strip->setWidth(size.width - 2 * points(SIDE_MARGIN));
    const Rect strip = _strip->bounds();
    addChild(gameImage(tagTexture))->setPosition(_strip->position());

    const auto addNumber = [this](std::string_view key, double fontSize) {
        return addChild(label(LocaleManager::getString(key), FontName::SnappyService, fontSize,
                              platform::WHITE));
    };
    _points = addNumber("game_score_current_points", POINTS_SIZE);
    _total = addNumber("game_score_total_points", TOTAL_SIZE);

    // The total is placed once, while it shows its widest text, so that nothing jumps in play.
    const double middle = std::midpoint(strip.bottom(), size.height);
    // The total ends flush with the strip's right edge: with that edge at 300 and a width of 60,
    // its centre is 270 and it spans 240 to 300.
    _total->centreOn({strip.right() - _total->width() / 2, middle});
    _total->text = LocaleManager::getString("game_score_total_zero");
    _points->y = middle - _points->height() / 2;
    alignPoints();
}

void TeamScore::setColor(const std::string& color) {
    setTexture(*_strip, "game_top_color_" + color);
    _strip->visible = true;
}

void TeamScore::setScore(int dealPoints, int total) {
    _points->text = std::to_string(dealPoints);
    // A negative total reads as 0, while the deal's points are written unclamped.
    _total->text =
        LocaleManager::getString("game_score_division") + " " + std::to_string(std::max(total, 0));
    alignPoints();
}

void TeamScore::alignPoints() {
    _points->x = _total->x - _points->width();
}

} // namespace belote
