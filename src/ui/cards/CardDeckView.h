// The 32 cards of the table and every way in which they are placed and moved. Each card is always
// in exactly one place: the pile, a hand or a slot of the trick. Won tricks go back to the pile.
#pragma once

#include "ui/cards/CardAnimationController.h"
#include "ui/cards/CardView.h"

namespace belote {

class CardDeckView : public BaseView {
public:
    using Card = std::shared_ptr<CardView>;
    using Cards = std::vector<Card>;

    static constexpr std::size_t NUM_CARDS = 32;
    static constexpr std::size_t NUM_TABLE_CARDS = 4;

    /// The last trick is shown just under `tableTop`.
    explicit CardDeckView(double tableTop);

    void dispose() override;

    /// Takes the deck anchors of the seats.
    void setPlayersDeckPosition(const PerSide<Point>& positions);
    /// Where each side's card of a trick lies: a cross around the table's centre.
    void setPlayersGamePosition();
    void repositionBottomDeck(double offset);

    // The pile

    /// Shows the pile on the dealer's side of the table's centre.
    void positionDeck(Orientation dealer);
    void hideCardDeck();

    /// Flips the pile's top card face up where it lies. Does nothing to an empty pile.
    void turnUpTopCard(CardFace face);

    /// Deals the pile's top card, if there is one: face up when a face is given, else face down.
    void moveCardToPlayer(Orientation side, std::optional<CardFace> face = {});

    /// Gathers all the cards, faceless, and takes them off the table.
    void returnAllCardsToDeck();

    // The player's hand

    /// From left to right.
    [[nodiscard]] std::vector<CardFace> bottomFaces() const;

    /// Lays the hand out, on the eight places of a full hand, in the order of its faces here.
    void orderCards(const std::vector<CardFace>& order);

    /// Spreads the hand over its whole span.
    void expandCards();

    // The trick. A card that is not there to be played is logged as an error.

    void moveMyCardToTable(CardFace face);
    void moveTheirCardToTable(Orientation side, CardFace face, std::optional<int> trumpSuit);

    /// Puts the trick on top of the pile, where the next two steps find it, and greys its losers.
    void highlightWinnerCard(Orientation winner);
    void moveTableCardsToWinner(Orientation winner);
    void moveCardsToCorner();

    /// The pile, its top last.
    [[nodiscard]] const Cards& cardDeck() const { return _pile; }
    [[nodiscard]] const Cards& hand(Orientation side) const { return _hands[side]; }
    [[nodiscard]] const Cards& bottomPlayerCards() const { return hand(Orientation::BOTTOM); }

    /// Null until the side has played in this trick.
    [[nodiscard]] const Card& tableCard(Orientation side) const { return _trick[side]; }

    [[nodiscard]] double cardWidth() const { return _cardSize.width; }
    [[nodiscard]] double cardHeight() const { return _cardSize.height; }

    /// The first card of the player's hand that was never greyed; empty when there is none.
    [[nodiscard]] Rect allowedCardRectangle() const;
    /// Where the top of the player's hand stands once its cards are in place.
    [[nodiscard]] double handTop() const {
        return _anchors[Orientation::BOTTOM].y - cardHeight() / 2;
    }

    /// Where a side's eight dealt cards lie, turned as they are on the table.
    [[nodiscard]] Rect handArea(Orientation side) const;

    /// The box around the last trick, whose cards are first brought to rest.
    [[nodiscard]] Rect lastHandCardsRectangle();
    /// The box around the last trick where its cards stand now; none before a trick is won.
    [[nodiscard]] std::optional<Rect> lastTrickArea() const;

    /// The time of the moves that start from now on.
    platform::Duration animTime = std::chrono::seconds(6);

private:
    void animate(CardView& card, const platform::TweenTargets& move,
                 CardAnimation::Flip flip = CardAnimation::Flip::NONE) const;
    void spreadHand(std::size_t places);
    [[nodiscard]] Point handPlace(std::size_t index, std::size_t places) const;
    [[nodiscard]] Point dealtPlace(Orientation side, std::size_t index) const;
    [[nodiscard]] Point cornerPlace(Orientation side) const;
    [[nodiscard]] Cards lastTrick() const;

    double _tableTop;
    platform::Size _cardSize;
    PerSide<Point> _anchors;
    PerSide<Point> _playersGamePosition;
    Cards _pile;
    PerSide<Cards> _hands;
    PerSide<Card> _trick;
};

} // namespace belote
