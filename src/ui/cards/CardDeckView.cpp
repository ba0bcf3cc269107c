/*
 * Moves the 32 shared cards between the pile, the four hands and the slots of the trick, and
 * tweens them to their places. The anchors and the trick places must be set before cards are dealt
 * or played, because the targets are worked out from them. A dealt card leaves the back of the
 * pile for a hand, a played one goes on to its side's slot, and a highlighted trick returns to the
 * back of the pile. Later steps find that trick by position alone, so the pile must not change in
 * between.
 */
#include "ui/cards/CardDeckView.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace belote {
namespace {

using enum Orientation;
using platform::TweenTargets;
using Flip = CardAnimation::Flip;

constexpr std::size_t FULL_HAND = 8;
constexpr double CORNER_SCALE = 0.4;

// Design points.
constexpr double HAND_MARGIN = 10;
constexpr double FAN_STEP = 10;
constexpr double TRICK_GAP = 5;

/// In stage units, from one card of the pile to the next: it gives the pile a visible edge.
constexpr Point PILE_STEP{-0.1, -0.05};

constexpr PerSide<double> HAND_ROTATION{{0, 90, 180, -90}};

/// From the table's centre towards each side.
constexpr PerSide<Point> OUTWARDS{{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}}};

/// The small cross of the last trick, in card sizes from the top right corner of the table.
constexpr PerSide<Point> CORNER_CROSS{
    {{{-5.0 / 3, 7.0 / 3}, {-7.0 / 3, 5.0 / 3}, {-5.0 / 3, 1}, {-1, 5.0 / 3}}}};

Point scaled(Point point, double byX, double byY) {
    return {point.x * byX, point.y * byY};
}

/// A point on the way from the table's centre to a side.
Point towards(Orientation side, double across, double down) {
    return BaseView::stageCentre() + scaled(OUTWARDS[side], across, down);
}

TweenTargets to(Point place, std::optional<double> rotation = {}) {
    return {.x = place.x, .y = place.y, .rotation = rotation};
}

CardAnimationController& animations() {
    return CardAnimationController::getInstance();
}

} // namespace

CardDeckView::CardDeckView(double tableTop) : _tableTop(tableTop) {
    std::generate_n(std::back_inserter(_pile), NUM_CARDS, std::make_shared<CardView>);
    _cardSize = {_pile.front()->width(), _pile.front()->height()};
}

void CardDeckView::dispose() {
    animations().clearTweens();
    BaseView::dispose();
}

// Turns the given points into card centres. The bottom point is the lower left corner of the first
// card; the side cards lie turned, so half their width is a vertical shift.
void CardDeckView::setPlayersDeckPosition(const PerSide<Point>& positions) {
    const double half = cardWidth() / 2;
    _anchors[BOTTOM] = positions[BOTTOM] + Point{half, -cardHeight() / 2};
    _anchors[LEFT] = positions[LEFT] + Point{0, half};
    _anchors[TOP] = positions[TOP] - Point{half, 0};
    _anchors[RIGHT] = positions[RIGHT] - Point{0, half};
}

// Offsets add up, a positive one raising the hand, until setPlayersDeckPosition overwrites them.
// Cards already laid out stay put until the hand is next spread.
void CardDeckView::repositionBottomDeck(double offset) {
    _anchors[BOTTOM].y -= offset;
}

void CardDeckView::positionDeck(Orientation dealer) {
    Point place = towards(dealer, cardWidth(), cardHeight());
    // On a squarer screen the pile by the player would lie over the top of the hand, and the
    // turned card with it: it keeps a gap above the hand instead.
    if (dealer == BOTTOM) {
        // With the hand's centre at 500, cards 90 high and a gap of 5, the pile goes no lower than
        // 405: its lower edge is at 450 and the hand's top at 455.
        place.y = std::min(place.y, _anchors[BOTTOM].y - cardHeight() - points(TRICK_GAP));
    }
    for (const Card& card : _pile) {
        addChild(card)->setPosition(place);
        place = place + PILE_STEP;
    }
}

void CardDeckView::hideCardDeck() {
    for (const Card& card : _pile) {
        addChild(card)->setPosition({-cardWidth(), -cardHeight()});
    }
}

void CardDeckView::turnUpTopCard(CardFace face) {
    if (!_pile.empty()) {
        _pile.back()->addCardFront(face);
        animate(*_pile.back(), {}, Flip::FACE_UP);
    }
}

void CardDeckView::moveCardToPlayer(Orientation side, std::optional<CardFace> face) {
    if (_pile.empty()) {
        return;
    }
    const Card card = _pile.back();
    _pile.pop_back();
    // The turned card may still be turning, and which way it must flip depends on how that ends.
    animations().remove(*card);
    // Setting the same face again would turn a card that is already face up back down, as
    // addCardFront does, and cost it a needless flip.
    if (face && card->face() != face) {
        card->addCardFront(*face);
    }
    if (side == BOTTOM) {
        addChild(card);
    }
    const Flip flip = face ? Flip::FACE_UP : Flip::FACE_DOWN;
    // The size is read before the push below, so the first card gets place 0. A flip is asked for
    // only when the side now showing is not the wanted one.
    animate(*card, to(dealtPlace(side, _hands[side].size()), HAND_ROTATION[side]),
            card->isFaceUp() == face.has_value() ? Flip::NONE : flip);
    card->holder = side;
    _hands[side].push_back(card);
}

void CardDeckView::returnAllCardsToDeck() {
    for (const Orientation side : ORIENTATIONS) {
        std::ranges::move(std::exchange(_hands[side], {}), std::back_inserter(_pile));
        if (_trick[side]) {
            _pile.push_back(std::exchange(_trick[side], nullptr));
        }
    }
    // Tweens must stop before the reset below, or they would go on moving the cards. The reset
    // undoes the corner's scale of 0.4 and the turn of the side hands.
    animations().clearTweens();
    removeChildren();
    for (const Card& card : _pile) {
        card->setScale(1);
        card->rotation = 0;
        card->holder = BOTTOM;
        card->removeCardFront();
    }
}

std::vector<CardFace> CardDeckView::bottomFaces() const {
    std::vector<CardFace> faces;
    for (const Card& card : _hands[BOTTOM]) {
        // Throws when a card has no face, so the bottom side must be dealt its cards with one.
        faces.push_back(card->face().value());
    }
    return faces;
}

void CardDeckView::orderCards(const std::vector<CardFace>& order) {
    Cards& hand = _hands[BOTTOM];
    // Sorts by place in the given order; a face missing from it compares as the end and goes last.
    std::ranges::sort(hand, {}, [&order](const Card& card) {
        return std::ranges::find(order, card->face().value());
    });
    for (std::size_t index = 0; index < hand.size(); ++index) {
        addChildAt(hand[index], index);
    }
    spreadHand(FULL_HAND);
}

void CardDeckView::expandCards() {
    spreadHand(_hands[BOTTOM].size());
}

void CardDeckView::moveMyCardToTable(CardFace face) {
    Cards& hand = _hands[BOTTOM];
    const auto played = std::ranges::find(hand, std::optional(face), &CardView::face);
    if (played == hand.end()) {
        platform::log::error("The card that was played is not in the player's hand");
        return;
    }
    _trick[BOTTOM] = *played;
    hand.erase(played);
    expandCards();
    animate(*_trick[BOTTOM], to(_playersGamePosition[BOTTOM]));
}

void CardDeckView::moveTheirCardToTable(Orientation side, CardFace face,
                                        std::optional<int> trumpSuit) {
    if (_hands[side].empty()) {
        platform::log::error("A card was played from an empty hand");
        return;
    }
    // The card is given its face only here, so any of the hand would do; taking the last leaves no
    // hole in the fan.
    _trick[side] = _hands[side].back();
    _hands[side].pop_back();
    CardView& card = *_trick[side];
    card.addCardFront(face);
    // Without a trump suit the comparison is false. The tint must follow addCardFront, which
    // clears it.
    if (face.suit == trumpSuit) {
        card.showTrumpShadow();
    }
    animate(card, to(_playersGamePosition[side], 0), Flip::FACE_UP);
}

void CardDeckView::highlightWinnerCard(Orientation winner) {
    // Each slot is emptied as it is passed, so after a full round the bottom slot is null and ends
    // the loop. An empty slot ends it early, so the trick has to be complete.
    for (Orientation side = BOTTOM; _trick[side]; side = nextInPlay(side)) {
        const Card card = std::exchange(_trick[side], nullptr);
        addChildAt(card, 0);
        _pile.push_back(card);
        if (side != winner) {
            card->showDisabledShadow();
        }
    }
}

void CardDeckView::moveTableCardsToWinner(Orientation winner) {
    const Point offScreen = towards(winner, currentStageWidth() / 2 + cardWidth(),
                                    currentStageHeight() / 2 + cardHeight());
    for (const Card& card : lastTrick()) {
        animate(*card, to(offScreen));
    }
}

void CardDeckView::moveCardsToCorner() {
    // An empty table means that the cards were gathered, and the top of the pile is no longer a
    // trick.
    if (children().empty()) {
        return;
    }
    constexpr PerSide<int> DEPTH{{3, 0, 1, 2}};
    Cards trick = lastTrick();
    // Cards are added from the lowest depth up, so the left card lies undermost and the player's
    // own on top.
    std::ranges::sort(trick, {}, [&DEPTH](const Card& card) { return DEPTH[card->holder]; });
    for (const Card& card : trick) {
        animations().remove(*card);
        addChild(card)->setPosition({currentStageWidth(), -cardHeight()});
        TweenTargets move = to(cornerPlace(card->holder));
        move.scaleX = move.scaleY = CORNER_SCALE;
        animate(*card, move);
    }
}

Rect CardDeckView::allowedCardRectangle() const {
    const auto allowed = std::ranges::find(_hands[BOTTOM], false, &CardView::disabled);
    if (allowed == _hands[BOTTOM].end()) {
        return {};
    }
    // It may still be on its way to its place in the hand.
    animations().remove(**allowed);
    return Rect::around((*allowed)->position(), _cardSize);
}

Rect CardDeckView::handArea(Orientation side) const {
    const bool across = side == LEFT || side == RIGHT;
    const platform::Size turned =
        across ? platform::Size{_cardSize.height, _cardSize.width} : _cardSize;
    Rect area = Rect::around(dealtPlace(side, 0), turned);
    for (std::size_t index = 1; index < FULL_HAND; ++index) {
        area = area.united(Rect::around(dealtPlace(side, index), turned));
    }
    return area;
}

Rect CardDeckView::lastHandCardsRectangle() {
    for (const Card& card : lastTrick()) {
        animations().remove(*card);
    }
    return lastTrickArea().value_or(Rect{});
}

std::optional<Rect> CardDeckView::lastTrickArea() const {
    std::optional<Rect> box;
    for (const Card& card : lastTrick()) {
        // The first card is united with itself, because starting from an empty rectangle could
        // stretch the box to the origin.
        box = card->bounds().united(box.value_or(card->bounds()));
    }
    return box;
}

void CardDeckView::animate(CardView& card, const TweenTargets& move, Flip flip) const {
    animations().animate(card, createCardTween(animTime, move, flip));
}

void CardDeckView::spreadHand(std::size_t places) {
    const Cards& hand = _hands[BOTTOM];
    for (std::size_t index = 0; index < hand.size(); ++index) {
        animate(*hand[index], to(handPlace(index, places)));
    }
}

Point CardDeckView::handPlace(std::size_t index, std::size_t places) const {
    const double span = currentStageWidth() - points(HAND_MARGIN) - _anchors[BOTTOM].x;
    // With a span of 800, eight places are 100 apart and four are 200; the last card stops one
    // step short of the span's end. For an empty hand spreadHand makes no call, so it never
    // divides by zero.
    return _anchors[BOTTOM] +
           Point{span * static_cast<double>(index) / static_cast<double>(places), 0};
}

Point CardDeckView::dealtPlace(Orientation side, std::size_t index) const {
    if (side == BOTTOM) {
        return handPlace(index, FULL_HAND);
    }
    // Each fan grows along its edge, in the direction of play.
    const double along = points(FAN_STEP) * static_cast<double>(index + 1);
    return _anchors[side] + scaled(OUTWARDS[nextInPlay(side)], along, along);
}

void CardDeckView::setPlayersGamePosition() {
    const double gap = points(TRICK_GAP);
    for (const Orientation side : ORIENTATIONS) {
        // With cards 60 by 90 and a gap of 5, the top and bottom cards stand 50 from the centre
        // and so 10 apart; the side cards stand 65 from it, 5 clear of the other two.
        _playersGamePosition[side] = towards(side, cardWidth() + gap, cardHeight() / 2 + gap);
    }
}

Point CardDeckView::cornerPlace(Orientation side) const {
    return Point{currentStageWidth(), _tableTop} +
           scaled(CORNER_CROSS[side], CORNER_SCALE * cardWidth(), CORNER_SCALE * cardHeight());
}

CardDeckView::Cards CardDeckView::lastTrick() const {
    // A pile of 12 gives its cards 8 to 11; one of fewer than four gives all it has.
    const auto count = static_cast<std::ptrdiff_t>(std::min(NUM_TABLE_CARDS, _pile.size()));
    return {_pile.end() - count, _pile.end()};
}

} // namespace belote
