// What the table shows for each event of the game, and at which seat. It also saves the game,
// claims the back key and works the hint panel.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/base/Orientation.h"

namespace gameState {
struct Match;
}

namespace belote {

class ITableView;
class PlayerPos;
struct BalloonMessage;
struct GameData;
struct PlayerBalloonData;
struct UserActionsData;

class AbstractTableMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    enum class GamePopup { TRUMP, CONTRACT, COINCHE_ANSWER, MELD, END_OF_DEAL };

    void onViewAdded(ITableView& view);
    void onViewRemoved();

    virtual void createPlayers() = 0;
    virtual void namePlayer(Orientation side, std::string screenName, int seat) = 0;
    virtual void setDealer(Orientation side) = 0;
    virtual void setSuitIndicator(Orientation side, std::string_view trumpWord) = 0;
    virtual void setContractIndicator(Orientation side, int value) = 0;
    virtual void showTimer(Orientation side) = 0;
    virtual void positionBalloon(Orientation side, BalloonMessage message) = 0;
    virtual void updateGameId() = 0;

    /// At most one popup is open: opening one closes the one before.
    virtual void openGamePopup(GamePopup popup) = 0;
    virtual void closeGamePopup() = 0;

    GameData* _gameData = nullptr;
    UserActionsData* _userActions = nullptr;

private:
    void wireTable(platform::Wiring& wiring);
    void wireSeats(platform::Wiring& wiring);
    void handleAttached(platform::Wiring& wiring, platform::EventType<> type,
                        std::function<void()> handler);

    void saveGame() const;
    void applyTableColor();
    void updateTable();
    void resetTable();
    void updatePlayers();
    void placeSuitIndicator();
    void placeContractIndicator();
    void startTimer();
    void askForDecision();

    void updateTableHint();
    void setTrumpTip();
    void toggleHints();
    void applyHintSetting();

    void say(BalloonMessage message);

    [[nodiscard]] Orientation sideOf(int seat) const;
    [[nodiscard]] bool isPlayersTurn() const;

    PlayerPos* _playerPos = nullptr;
    PlayerBalloonData* _balloonData = nullptr;
    gameState::Match* _match = nullptr;
    ITableView* _view = nullptr;
    platform::Handle _interstitialCall;
};

} // namespace belote
