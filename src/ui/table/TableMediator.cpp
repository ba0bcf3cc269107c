#include "ui/table/TableMediator.h"

#include "model/TableModels.h"
#include "services/AnalyticsController.h"
#include "services/ads/VantroAdsController.h"
#include "ui/base/PopupView.h"
#include "ui/cards/CardDeckView.h"
#include "ui/decisions/ConfirmContractPopupView.h"
#include "ui/decisions/MakeContractPopupView.h"
#include "ui/decisions/SelectAnnouncementPopupView.h"
#include "ui/decisions/SelectTrumpPopupView.h"
#include "ui/results/EndMatchPopupView.h"
#include "ui/table/PlayerView.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace belote {
namespace {

using enum Orientation;

constexpr PerSide<double> SEAT_ROTATION{{0, 90, 0, -90}};

// Design points.
constexpr double BOTTOM_SEAT_MARGIN = 10;
constexpr double CARDS_CLEARANCE = 10;
/// Melds are shown all at once: this keeps the right seat's clear of the top seat's.
constexpr double RIGHT_BALLOON_DROP = 24;
/// Between two balloons that would meet.
constexpr double BALLOON_GAP = 2;
/// Between a decision's popup and the player's time bar, which stands close over the hand.
constexpr double TIME_BAR_CLEARANCE = 2;
/// Between the hint panel and the top seat's plate and cards.
constexpr double TIPS_CLEARANCE = 5;
/// Between a popup and the side seats' plates, or their cards when it lies under them.
constexpr double SIDE_SEAT_CLEARANCE = 5;

} // namespace

void TableMediator::wire(platform::Wiring& wiring) {
    AbstractTableMediator::wire(wiring);
    wiring.mediate<TableView>(*this);
}

void TableMediator::viewAdded(TableView& view) {
    _tableView = &view;
    _bannerHeight = 0;
    if (!_userActions->isTutorial) {
        _bannerHeight = VantroAdsController::getInstance().bannerHeight();
        AnalyticsController::trackTable(_userActions->beloteVariantJoined);
    }
    onViewAdded(view);
}

void TableMediator::viewRemoved(TableView& /*view*/) {
    onViewRemoved();
    _tableView = nullptr;
    _popup.reset();
    _cardDeck.reset();
    _seats = {};
}

Rect TableMediator::allowedCardPosition() const {
    return _cardDeck->allowedCardRectangle();
}

Rect TableMediator::lastHandCardsPosition() const {
    return _cardDeck->lastHandCardsRectangle();
}

Rect TableMediator::dealerPosition() const {
    return _tableView->dealerRectangle();
}

double TableMediator::handTop() const {
    return _cardDeck->handTop();
}

Rect TableMediator::seatPosition(Orientation side) const {
    return _seats[side]->bounds();
}

std::vector<Rect> TableMediator::landmarks() const {
    std::vector<Rect> landmarks;
    for (const Orientation side : ORIENTATIONS) {
        landmarks.push_back(_seats[side]->bounds());
    }
    if (const auto tips = _tableView->tipsRectangle()) {
        landmarks.push_back(*tips);
    }
    if (const auto trick = _cardDeck->lastTrickArea()) {
        landmarks.push_back(*trick);
    }
    return landmarks;
}

Rect TableMediator::timeBarPosition() const {
    return _tableView->timeBarRectangle();
}

Rect TableMediator::suitPosition() const {
    return _tableView->suitRectangle();
}

std::optional<Rect> TableMediator::openTable() const {
    if (_tableView == nullptr || !_cardDeck) {
        return std::nullopt;
    }
    const Rect stage = BaseView::panelRoom();
    const double margin = stage.x;
    const double top = std::max(stage.y, _gameData->tableYPosition + margin);
    const double timeBarTop = inFrontOfCards(BOTTOM).y - _tableView->timeBarThickness() / 2 -
                              BaseView::points(TIME_BAR_CLEARANCE);
    const double clearance = BaseView::points(SIDE_SEAT_CLEARANCE);
    const double left = std::max(stage.x, _seats[LEFT]->bounds().right() + clearance);
    const double right = std::min(stage.right(), _seats[RIGHT]->bounds().x - clearance);
    return Rect{left, top, right - left, timeBarTop - top};
}

std::vector<Rect> TableMediator::sideHands() const {
    if (!_cardDeck) {
        return {};
    }
    const double clearance = BaseView::points(SIDE_SEAT_CLEARANCE);
    return {_cardDeck->handArea(LEFT).inflated(clearance),
            _cardDeck->handArea(RIGHT).inflated(clearance)};
}

std::optional<double> TableMediator::gamePopupTop() const {
    const auto* popup = dynamic_cast<const PopupView*>(_popup.get());
    if (popup == nullptr || !popup->visible) {
        return std::nullopt;
    }
    return popup->transformTo(nullptr).apply(popup->popupPosition()).y;
}

void TableMediator::moveTableView(double offset) {
    _seats[BOTTOM]->y -= offset;
    _cardDeck->repositionBottomDeck(offset);
    _tableView->moveY(offset);
}

// The player's cards lie over their plate, and the other players' cards under theirs.
void TableMediator::createPlayers() {
    addSeat(BOTTOM);
    _cardDeck = _tableView->add<CardDeckView>(_gameData->tableYPosition);
    for (const Orientation side : {LEFT, TOP, RIGHT}) {
        addSeat(side);
    }
    PerSide<Point> anchors;
    for (const Orientation side : ORIENTATIONS) {
        anchors[side] = _seats[side]->position() + _seats[side]->deckPosition();
    }
    _cardDeck->setPlayersDeckPosition(anchors);
}

void TableMediator::addSeat(Orientation side) {
    const auto seat = _seats[side] = _tableView->add<PlayerView>(side);
    _tableView->addChild(seat->balloon());

    const auto [w, h] = seat->plateSize();
    const double right = BaseView::currentStageWidth();
    const double bottom = BaseView::currentStageHeight() - _bannerHeight;
    const Point centre = BaseView::stageCentre();
    // The top and left seats are centred, unless that would lay them over the hint panel at the
    // top left corner of the table.
    const Image& tips = _tableView->tipsBkgImage();
    const double clearance = BaseView::points(TIPS_CLEARANCE);
    const double rightOfTips = tips.width() + clearance;
    const double belowTips = _gameData->tableYPosition + tips.height() + clearance;
    const PerSide<Point> places{
        {{{right - w - BaseView::points(BOTTOM_SEAT_MARGIN), bottom - h},
          {h, std::max(centre.y - w / 2, belowTips)},
          {std::max(centre.x - w / 2, rightOfTips), _gameData->tableYPosition},
          {right - h, centre.y + w / 2}}}};
    seat->setPosition(places[side]);
    seat->rotation = SEAT_ROTATION[side];
}

void TableMediator::namePlayer(Orientation side, std::string screenName, int seat) {
    _seats[side]->addPlayerName(std::move(screenName), seat);
}

void TableMediator::setDealer(Orientation side) {
    const PlayerView& seat = *_seats[side];
    Point anchor = seat.position() + seat.dealerPosition();
    if (side == BOTTOM) {
        // The player's label is short, and at its end the chip would touch the trump and the
        // contract at the plate's corner: it takes the middle of the room left before the hand.
        const double left = seat.position().x;
        const double trumpRight =
            left + seat.suitPosition().x + _tableView->bottomTrumpMarksWidth() / 2;
        const double handLeft = left + seat.deckPosition().x;
        const double chipWidth = _tableView->dealerRectangle().width;
        anchor.x = std::max(anchor.x, (trumpRight + handLeft + chipWidth) / 2);
    }
    _tableView->positionDealerIndicator(anchor, side);
}

void TableMediator::setSuitIndicator(Orientation side, std::string_view trumpWord) {
    const PlayerView& seat = *_seats[side];
    _tableView->positionSuitIndicator(seat.position() + seat.suitPosition(), seat.color(),
                                      trumpWord);
}

void TableMediator::setContractIndicator(Orientation side, int value) {
    _tableView->positionContractIndicator(side, std::to_string(value));
}

void TableMediator::showTimer(Orientation side) {
    _tableView->showTimer(inFrontOfCards(side), _seats[side]->rotation);
}

void TableMediator::positionBalloon(Orientation side, BalloonMessage message) {
    // The side seats speak from opposite ends of their plates, so their balloons never meet.
    const double halfPlate = _seats[side]->plateSize().width / 2;
    const PerSide<double> drop{{0, halfPlate, 0, BaseView::points(RIGHT_BALLOON_DROP) - halfPlate}};
    const auto balloon = _tableView->addChild(_seats[side]->balloon());
    balloon->setPosition(inFrontOfCards(side) + Point{0, drop[side]});
    balloon->showBalloon(std::move(message));
    keepBalloonsApart();
}

void TableMediator::keepBalloonsApart() {
    // On a small screen a meld of the right seat would still reach the top seat's, and one of the
    // left seat the player's: the side seat's balloon gives way, down and up.
    const auto apart = [this](Orientation still, Orientation moving, double direction) {
        const PlayerBalloonDisplay& fixed = *_seats[still]->balloon();
        PlayerBalloonDisplay& mover = *_seats[moving]->balloon();
        if (fixed.children().empty() || mover.children().empty()) {
            return;
        }
        const Rect kept = fixed.bounds().inflated(BaseView::points(BALLOON_GAP));
        const Rect moved = mover.bounds();
        if (kept.intersects(moved)) {
            mover.y += direction > 0 ? kept.bottom() - moved.y : kept.y - moved.bottom();
        }
    };
    apart(TOP, RIGHT, 1);
    apart(BOTTOM, LEFT, -1);
}

void TableMediator::updateGameId() {
    const PlayerView& seat = *_seats[BOTTOM];
    const Point overPlate{0, -_cardDeck->cardHeight() / 2};
    _tableView->updateGameId(seat.position() + seat.dealerPosition() + overPlate,
                             _gameData->gameId);
}

void TableMediator::openGamePopup(GamePopup popup) {
    closeGamePopup();
    switch (popup) {
    case GamePopup::TRUMP: _popup = std::make_shared<SelectTrumpPopupView>(); break;
    case GamePopup::CONTRACT: _popup = std::make_shared<MakeContractPopupView>(); break;
    case GamePopup::COINCHE_ANSWER: _popup = std::make_shared<ConfirmContractPopupView>(); break;
    case GamePopup::MELD: {
        _popup = std::make_shared<SelectAnnouncementPopupView>();
        // A card played without answering lies in the trick over the bar, which stays.
        _tableView->addChildAt(_popup, _tableView->childIndex(*_cardDeck));
        return;
    }
    case GamePopup::END_OF_DEAL: _popup = std::make_shared<EndMatchPopupView>(); break;
    }
    _tableView->addChild(_popup);
}

void TableMediator::closeGamePopup() {
    if (const auto popup = std::exchange(_popup, nullptr)) {
        popup->removeFromParent();
    }
}

/// The player's cards are wholly on the screen; those of the others, half.
Point TableMediator::inFrontOfCards(Orientation side) const {
    const double whole = _cardDeck->cardHeight() + BaseView::points(CARDS_CLEARANCE);
    const double half = whole - _cardDeck->cardHeight() / 2;
    const PerSide<Point> inwards{{{{0, -whole}, {half, 0}, {0, half}, {-half, 0}}}};
    return _seats[side]->position() + _seats[side]->middlePosition() + inwards[side];
}

} // namespace belote
