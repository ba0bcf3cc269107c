/*
 * Keeps one picture for each mark on the table and moves, retextures or hides it as the game goes
 * on. The constructor creates the marks hidden or off the display list, and the positioning
 * methods then place and reveal them. Some places build on others: the trump tip is set from the
 * hint panel, and the contract tag from the suit indicator, so those two must be placed first. The
 * rectangle getters read the live pictures and so follow the last placement.
 */
#include "ui/table/TableView.h"

#include "ui/base/GameWords.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace belote {
namespace {

constexpr const char* MINIMIZED_TIPS = "game_cardTips_btn";
/// How much of each hint picture's width its panel is drawn on, from the left: the rest leaves
/// room for the partner's plate.
constexpr std::array<std::pair<std::string_view, double>, 4> TIPS_GROUND{{
    {TableView::REGULAR_TIPS, 156.0 / 186},
    {TableView::ALL_TRUMP_TIPS, 130.0 / 156},
    {TableView::NO_TRUMP_TIPS, 130.0 / 156},
    {MINIMIZED_TIPS, 140.0 / 148},
}};
// The middle of the fill's picture, which stretches when the bar is sized; the borders around it
// keep their thickness.
constexpr Rect TIME_FILL_GRID{1, 1, 8, 8};
constexpr Color GAME_ID_COLOR = 0x808080;

// Design points.
constexpr Point TIPS_OFFSET{1, -5};
// Measured from the hint panel's own position, not from the table's corner.
constexpr Point TRUMP_TIP_CENTRE{13, 12};
constexpr double TIME_FILL_INSET = 2;
constexpr double CONTRACT_SIZE = 20;
constexpr double GAME_ID_SIZE = 10;
constexpr double GAME_ID_MARGIN = 5;

Point inStageUnits(Point design) {
    return {BaseView::points(design.x), BaseView::points(design.y)};
}

/// Lying, and centred on its origin.
std::shared_ptr<Sprite> makeTimeBar() {
    // The frame's picture is upright, so it is turned about its centre. Its bounds are read after
    // the turn, which gives the fill, itself not turned, the lying width and height.
    auto bar = std::make_shared<Sprite>();
    const auto frame = bar->addChild(BaseView::gameImage("game_timer_bkg"));
    frame->centrePivot();
    frame->rotation = 90;
    const Rect inside = frame->bounds().inflated(-BaseView::points(TIME_FILL_INSET));
    const auto fill =
        bar->addChild(BaseView::gameScale9Image("game_timer_colorBar", TIME_FILL_GRID));
    fill->setSize(inside.width, inside.height);
    fill->centreOn({});
    return bar;
}

} // namespace

// The suit's width is measured here from one colour's picture, because the suit sprite stays empty
// until a trump is shown, while bottomTrumpMarksWidth() may be needed earlier.
TableView::TableView()
    : _background(addChild(backgroundImage("game_bkg_pb"))),
      _tips(addChild(gameImage(REGULAR_TIPS))),
      _trumpTip(addChild(gameImage("game_cardTips_trump_clubs"))),
      _dealer(addChild(gameImage("game_dealer"))), _timeBar(addChild(makeTimeBar())),
      _contract(add<Sprite>()), _suitWidth(gameImage("game_suitDisplay_blue")->width()),
      _gameId(label("", FontName::DEVICE, GAME_ID_SIZE, GAME_ID_COLOR)) {
    const auto tag = _contract->addChild(gameImage("game_contractValeu_bkg"));
    _contractValue = _contract->add<TextField>(
        platform::Size{tag->width(), tag->height()}, "",
        platform::TextFormat{FontName::CenturyGothic, points(CONTRACT_SIZE), platform::BLACK});

    // The suit sprite needs no hiding: it has no parent until positionSuitIndicator() adds it.
    _tips->visible = _trumpTip->visible = _dealer->visible = false;
    _timeBar->visible = _contract->visible = false;
    // The marks lie over the hint panel and the cards, which must still answer.
    _trumpTip->touchable = _dealer->touchable = _timeBar->touchable = _suit->touchable = false;
}

void TableView::positionTips(double posY) {
    _tips->setPosition(Point{0, posY} + inStageUnits(TIPS_OFFSET));
    _tips->visible = true;
}

// The tip is a sibling of the panel, not its child, so it does not follow if positionTips() is
// called again.
void TableView::addTrumpSuitTip(std::string_view suit, bool isMinimized) {
    setTexture(*_trumpTip, "game_cardTips_trump_" + std::string(suit));
    _trumpTip->centreOn(_tips->position() + inStageUnits(TRUMP_TIP_CENTRE));
    // Set before the call below, which shows the tip only when this flag is true.
    _hasTrumpTip = true;
    hideShowSuitTips(isMinimized);
}

void TableView::hideShowTips(bool hide) {
    // The expanded texture stays in _tipsBkgTexture while the panel is minimized, and _tipsTexture
    // records the one on show, by which tipsRectangle() looks up the share.
    _tipsTexture = hide ? MINIMIZED_TIPS : _tipsBkgTexture;
    setTexture(*_tips, _tipsTexture);
}

std::optional<Rect> TableView::tipsRectangle() const {
    if (!_tips->visible) {
        return std::nullopt;
    }
    Rect ground = _tips->bounds();
    // A share is a ratio, so it holds at whatever size the picture is drawn: 156/186 of a panel 93
    // wide is 78. A texture missing from the table counts at full width.
    const auto share =
        std::ranges::find(TIPS_GROUND, _tipsTexture, &decltype(TIPS_GROUND)::value_type::first);
    ground.width *= share != TIPS_GROUND.end() ? share->second : 1;
    return ground;
}

void TableView::resetTips(bool isMinimized) {
    hideShowTips(isMinimized);
    // Without this, a later hideShowSuitTips(false) would bring back the tip of the previous
    // trump.
    _hasTrumpTip = false;
    hideShowSuitTips(true);
}

void TableView::positionDealerIndicator(Point pos, Orientation orientation) {
    const double radius = _dealer->width() / 2;
    // For the player the point is the lower right corner of the chip, and for the top seat the
    // middle of its left edge; the side seats' chips are centred on it. With a radius of 20, the
    // player's point (200, 300) puts the centre at (180, 280).
    const PerSide<Point> offsets{{{{-radius, -radius}, {0, 0}, {radius, 0}, {0, 0}}}};
    addChild(_dealer)->centreOn(pos + offsets[orientation]);
    _dealer->visible = true;
}

void TableView::positionSuitIndicator(Point pos, const std::string& playerColor,
                                      std::string_view suit) {
    // Emptied first, or each new trump would pile its pictures on the last. Both pictures are
    // centred on the sprite's origin, so the position given is the centre of the mark.
    _suit->removeChildren();
    _suit->addChild(gameImage("game_suitDisplay_" + playerColor))->centreOn({});
    _suit->addChild(gameImage(trumpIcon(suit)))->centreOn({});
    addChild(_suit)->setPosition(pos);
}

void TableView::positionContractIndicator(Orientation orientation, std::string value) {
    _contractValue->text = std::move(value);
    _contract->setPosition(contractPlace(orientation));
    _contract->visible = true;
    // Taken out before the suit's index is read, so that the index does not count the tag itself
    // and the tag goes in directly beneath the suit.
    _contract->removeFromParent();
    addChildAt(_contract, childIndex(*_suit));
}

Point TableView::contractPlace(Orientation orientation) const {
    // With a suit at (100, 50) of 30 by 30 and a tag of 25 by 18, the tag goes to (100, 80) for
    // the left seat, (125, 44) for the top, (105, 32) for the right and (102.5, 32) for the
    // player.
    const Rect suit = suitRectangle();
    const double w = _contract->width();
    const double h = _contract->height();
    switch (orientation) {
    case Orientation::LEFT: return {suit.x, suit.bottom()};
    case Orientation::TOP: return {suit.right() - w / 5, suit.y - h / 3};
    case Orientation::RIGHT: return {suit.right() - w, suit.y - h};
    case Orientation::BOTTOM: break;
    }
    // There is no room to the left of the player's seat, so the tag stands on the suit.
    return {suit.centre().x - w / 2, suit.y - h};
}

void TableView::showTimer(Point position, double rotation) {
    // The bar is built around its origin, so the position is its centre and the rotation turns it
    // in place.
    addChild(_timeBar)->setPosition(position);
    _timeBar->rotation = rotation;
    _timeBar->visible = true;
}

void TableView::updateGameId(Point pos, std::string gameId) {
    _gameId->text = std::move(gameId);
    // Leaves one margin on each side: with a margin of 5 and an x of 300, the text runs from 5 to
    // 295.
    _gameId->setWidth(pos.x - 2 * points(GAME_ID_MARGIN));
    addChild(_gameId)->setPosition({points(GAME_ID_MARGIN), pos.y});
}

} // namespace belote
