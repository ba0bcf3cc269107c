// The fixed deal on which the tutorial is taught. Each move writes the client's models and raises
// the events that a response handler would, so the real table draws it and no server takes part.
#pragma once

#include "model/ScoreModels.h"
#include "model/TableModels.h"

namespace belote {

class MockGame {
public:
    void wire(platform::Wiring& wiring);

    /// Seats the player and three others, two deals into a game.
    void sitDown();
    void deal();
    void giveTurnToPlayer();

    /// Opens the trump popup of the current round.
    void offerTrump();

    /// The seat whose turn it is passes, and the turn moves on.
    void pass();

    /// The player takes, and the rest of the cards are dealt.
    void takeTrump(protocol::CardSuit suit);

    /// Leaves the player the one card that wins the trick.
    void startTrick();

    /// The seat whose turn it is plays, and the turn moves on.
    void playCard();
    void collectTrick();
    void scoreTrick();

    [[nodiscard]] bool isPlayersTurn() const;

private:
    void seatPlayers();
    void addToHand(const std::vector<protocol::Card>& cards);
    void moveTurnOn();

    platform::EventBus* _dispatcher = nullptr;
    ProfileData* _profile = nullptr;
    PlayerPos* _playerPos = nullptr;
    PlayerDeckData* _playerDeckData = nullptr;
    PlayerBalloonData* _balloonData = nullptr;
    TableInfoData* _tableInfoData = nullptr;
    GameData* _gameData = nullptr;
    PopupData* _popupData = nullptr;
    std::vector<protocol::TableCard> _tableCards;
};

} // namespace belote
