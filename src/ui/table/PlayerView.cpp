#include "ui/table/PlayerView.h"

#include "media/LocaleManager.h"
#include "ui/base/GameWords.h"

namespace belote {
namespace {

using Anchors = PerSide<Point>;

// Design points.
constexpr double NAME_SIZE = 18;
constexpr double NAME_MARGIN = 10;
constexpr double DECK_GAP = 5;
/// What the player's plate leaves of the screen's width: a margin, and room for the trump's mark.
constexpr double BESIDE_BOTTOM_PLATE = 32;

} // namespace

PlayerView::PlayerView(Orientation orientation)
    : _orientation(orientation),
      _plate(addChild(gameImage(plateTexture("blue")))), _plateSize{_plate->width(),
                                                                    _plate->height()},
      _balloon(std::make_shared<PlayerBalloonDisplay>(orientation)) {
    if (orientation == Orientation::LEFT || orientation == Orientation::RIGHT) {
        // The names of the side seats are read from the middle of the table.
        _plate->rotation = 180;
        _plate->setPosition({_plateSize.width, _plateSize.height});
    } else if (orientation == Orientation::BOTTOM) {
        // The hand stands on this plate, and gets as much width as the screen has.
        _plateSize.width = currentStageWidth() - points(BESIDE_BOTTOM_PLATE);
        _plate->setWidth(_plateSize.width);
    }
    _name = add<TextField>(
        platform::Size{_plateSize.width - 2 * points(NAME_MARGIN), _plateSize.height}, "",
        platform::TextFormat{FontName::CenturyGothic, points(NAME_SIZE), platform::WHITE});
    _name->wordWrap = false;
    _name->x = points(NAME_MARGIN);
    if (orientation == Orientation::BOTTOM) {
        _name->text = LocaleManager::getString("game_player_indicator");
        // At the bottom of the plate, the furthest from the trump's mark at its top corner.
        _name->fitToText();
        _name->y = _plateSize.height - _name->height();
    }
}

void PlayerView::addPlayerName(std::string screenName, int playerPos) {
    if (_orientation != Orientation::BOTTOM) {
        _name->text = std::move(screenName);
    }
    _color = teamColor(playerPos);
    setTexture(*_plate, plateTexture(_color));
}

Point PlayerView::dealerPosition() const {
    return Anchors{{{{nameRight(), 0}, {0, 0}, {0, _plateSize.height}, {0, 0}}}}[_orientation];
}

Point PlayerView::suitPosition() const {
    const auto [w, h] = _plateSize;
    return Anchors{{{{0, 0}, {0, w}, {w, h}, {0, -w}}}}[_orientation];
}

Point PlayerView::deckPosition() const {
    const double h = _plateSize.height;
    const double afterName = nameRight() + points(DECK_GAP);
    return Anchors{{{{afterName, h}, {-h, 0}, {afterName, 0}, {h, 0}}}}[_orientation];
}

Point PlayerView::middlePosition() const {
    const auto [w, h] = _plateSize;
    return Anchors{{{{w / 2, h}, {-h, w / 2}, {w / 2, 0}, {h, -w / 2}}}}[_orientation];
}

std::string PlayerView::plateTexture(const std::string& color) const {
    return "game_player_" + color + (_orientation == Orientation::BOTTOM ? "_bottom" : "_top");
}

} // namespace belote
