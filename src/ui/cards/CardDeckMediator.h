// The logic of the cards on the table: dealing in packets, the hand's order, the card that the
// player touches, the pace of the end of a trick, and the table of a continued game.
#pragma once

#include "platform/core/Scheduler.h"
#include "ui/base/BaseMediator.h"
#include "ui/base/Orientation.h"
#include "ui/cards/CardFace.h"

#include <deque>

namespace belote {

class CardDeckView;
class CardView;
class CommandQueueManager;
class PlayerPos;
struct GameData;
struct PlayerDeckData;
struct UserActionsData;

namespace client {
class PlayCardRequest;
}

class CardDeckMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;
    void viewAdded(CardDeckView& view);
    void viewRemoved(CardDeckView& view);

    /// Whether packets are still to leave the pile.
    [[nodiscard]] bool isDealing() const { return !_packets.empty(); }

private:
    struct Packet {
        Orientation side;
        int cards;
    };

    void applySpeed();

    void startDeal();
    void dealRest();
    void startDealStep(Orientation first, const std::vector<int>& packetSizes);
    void dealPacket();
    void finishDealStep();
    void serve(Packet packet, const std::vector<CardFace>& playerHand);
    void showTurnedCard();
    void orderHand();

    void markAllowedCards();
    void playTouchedCard(const CardView& card);
    void showPlayedCard();
    void moveToTable(Orientation side, CardFace face);
    void tintByTrump(CardView& card) const;

    void collectTrick();
    void highlightWinner();
    void afterTrickStep(platform::Scheduler::Callback step);
    void endDeal();

    void rebuildTable();
    void rebuildHands();
    void rebuildLastTrick();

    [[nodiscard]] Orientation sideOf(int seat) const;
    [[nodiscard]] std::vector<CardFace> modelHand() const;

    PlayerPos* _playerPos = nullptr;
    GameData* _gameData = nullptr;
    UserActionsData* _userActions = nullptr;
    PlayerDeckData* _playerDeckData = nullptr;
    client::PlayCardRequest* _playCardRequest = nullptr;
    CommandQueueManager* _commandQueue = nullptr;

    CardDeckView* _view = nullptr;
    /// What the running deal step has still to deal.
    std::deque<Packet> _packets;
    platform::Handle _dealCall;
    platform::Handle _endOfTrickCall;
    /// The player has touched a card, which the server has yet to be seen to play.
    bool _touchPlay = false;
    /// The single trump suit by which the hand was last ordered.
    std::optional<int> _currentTrump;
};

} // namespace belote
