// Tells the result of a deal from the player's side, counts down, and blocks the keys meanwhile.
#pragma once

#include "model/ScoreModels.h"
#include "model/TableModels.h"
#include "ui/base/BaseMediator.h"
#include "ui/results/EndMatchPopupView.h"

namespace belote {

class AbstractEndMatchPopupMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    enum class Outcome { VICTORY = 1, DEFEAT, TIE };

    struct Heading {
        std::string title;
        std::string subtitle;
    };

    /// The popup stays empty until the scores are announced.
    void onViewAdded(IEndMatchPopupView& view);
    void onViewRemoved();

    [[nodiscard]] virtual Heading endMatchTitle(Outcome outcome, bool myTeamTrump) const = 0;
    [[nodiscard]] virtual std::vector<ScoreItem> scoreItems() const = 0;
    [[nodiscard]] virtual std::string getNextRoundText() const = 0;

    [[nodiscard]] int ourSeat() const { return _playerPos->myPosition; }
    [[nodiscard]] int theirSeat() const { return (ourSeat() + 1) % GameConfig::NUM_PLAYERS; }

    EndMatchPopupData* _model = nullptr;

private:
    void updatePopupScores();
    void startCountdown();

    /// None in a Classic deal.
    [[nodiscard]] std::optional<int> contractValue() const;

    /// Whether the player's team holds the contract, or took trump.
    [[nodiscard]] bool myTeamTrump() const;
    [[nodiscard]] Outcome dealOutcome() const;

    PlayerPos* _playerPos = nullptr;
    GameData* _gameData = nullptr;
    IEndMatchPopupView* _view = nullptr;
    int _seconds = 0;
    /// Active from the building of the popup until its removal.
    platform::Handle _countdownTimer;
};

class EndMatchPopupMediator : public AbstractEndMatchPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(EndMatchPopupView& view) { onViewAdded(view); }
    void viewRemoved(EndMatchPopupView& /*view*/) { onViewRemoved(); }

private:
    [[nodiscard]] Heading endMatchTitle(Outcome outcome, bool myTeamTrump) const override;
    [[nodiscard]] std::vector<ScoreItem> scoreItems() const override;
    [[nodiscard]] std::string getNextRoundText() const override;

    /// None when no draw bonus was carried into the deal, or when nobody has won it.
    [[nodiscard]] std::optional<ScoreItem> drawBonusItem() const;

    UserActionsData* _userActionsData = nullptr;
};

} // namespace belote
