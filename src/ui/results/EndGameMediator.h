// The end-of-game screen's logic. Either way out of it drops the saved game.
#pragma once

#include "ui/base/BaseMediator.h"
#include "ui/results/EndGameView.h"

namespace belote {

namespace client {
class AskToJoinLobbyRequest;
}
class PlayerPos;
struct UserActionsData;

// Holds the flow of the screen, while subclasses supply the title and the analytics.
// addMatchTitle() is called as the view is filled, sendAnalyticsLog() only on playing again.
class AbstractEndGameMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IEndGameView& view, double bannerHeight);
    void onViewRemoved(IEndGameView& view);
    // Computed anew from the end-of-game data at each call, so it is meant for use while the
    // screen is up.
    [[nodiscard]] MatchResult matchResult() const;

    virtual void addMatchTitle(IEndGameView& view) = 0;
    virtual void sendAnalyticsLog() = 0;

    UserActionsData* _userActionsData = nullptr;

private:
    void addTeams(IEndGameView& view) const;
    // 0 is the player, 2 the partner, 1 and 3 the opponents.
    [[nodiscard]] TeamMember memberAt(int seatsFromMine) const;
    void backToLobby();
    void playAgain();

    // These pointers are null until wire() has injected them, and are not deleted here.
    EndGameData* _endGameData = nullptr;
    PlayerPos* _playerPos = nullptr;
    client::AskToJoinLobbyRequest* _askToJoinLobby = nullptr;
};

class EndGameMediator : public AbstractEndGameMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(EndGameView& view);
    void viewRemoved(EndGameView& view) { onViewRemoved(view); }

private:
    void addMatchTitle(IEndGameView& view) override;
    void sendAnalyticsLog() override;
};

} // namespace belote
