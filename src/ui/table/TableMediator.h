// Builds the seats, the cards and the popups on the table view, and knows where everything goes.
#pragma once

#include "platform/display/Geometry.h"
#include "ui/table/AbstractTableMediator.h"

#include <optional>
#include <vector>

namespace belote {

class CardDeckView;
class PlayerView;
class TableView;

class TableMediator : public AbstractTableMediator {
public:
    void wire(platform::Wiring& wiring) override;
    void viewAdded(TableView& view);
    void viewRemoved(TableView& view);

    // For the tutorial, once the seats exist. The rectangles are in the table view's coordinates.
    [[nodiscard]] platform::Rect allowedCardPosition() const;
    [[nodiscard]] platform::Rect lastHandCardsPosition() const;
    [[nodiscard]] platform::Rect dealerPosition() const;
    [[nodiscard]] platform::Rect timeBarPosition() const;
    [[nodiscard]] platform::Rect suitPosition() const;
    [[nodiscard]] platform::Rect seatPosition(Orientation side) const;
    [[nodiscard]] double handTop() const;
    /// What an arrow laid over the table must leave in sight: the seats' plates, the card hints
    /// and the last trick.
    [[nodiscard]] std::vector<platform::Rect> landmarks() const;

    /// Between the score bar and the player's time bar, and between the side seats, less the
    /// margins of a panel: where a popup leaves in sight the hand, and the seats that show what
    /// the others bid and declared. None before the seats exist.
    [[nodiscard]] std::optional<platform::Rect> openTable() const;

    /// Where the side players' cards lie, with a margin: a popup laid under the cards keeps clear
    /// of them.
    [[nodiscard]] std::vector<platform::Rect> sideHands() const;

    /// The top of the decision's panel on show over the table, in the stage's coordinates.
    [[nodiscard]] std::optional<double> gamePopupTop() const;

    /// Moves everything down but the player's own seat and hand.
    void moveTableView(double offset);

private:
    void createPlayers() override;
    void namePlayer(Orientation side, std::string screenName, int seat) override;
    void setDealer(Orientation side) override;
    void setSuitIndicator(Orientation side, std::string_view trumpWord) override;
    void setContractIndicator(Orientation side, int value) override;
    void showTimer(Orientation side) override;
    void positionBalloon(Orientation side, BalloonMessage message) override;
    void keepBalloonsApart();
    void updateGameId() override;
    void openGamePopup(GamePopup popup) override;
    void closeGamePopup() override;

    void addSeat(Orientation side);
    [[nodiscard]] platform::Point inFrontOfCards(Orientation side) const;

    TableView* _tableView = nullptr;
    std::shared_ptr<platform::DisplayObject> _popup;
    std::shared_ptr<CardDeckView> _cardDeck;
    PerSide<std::shared_ptr<PlayerView>> _seats;
    double _bannerHeight = 0;
};

} // namespace belote
