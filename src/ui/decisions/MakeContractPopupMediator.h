// Walks the ladder of bids with the arrows, and sends the player's bid, coinche or pass.
#pragma once

#include "client/requests/Requests.h"
#include "model/TableModels.h"
#include "platform/core/Scheduler.h"
#include "ui/decisions/DecisionMediator.h"
#include "ui/decisions/MakeContractPopupView.h"

namespace belote {

class AbstractMakeContractPopupMediator : public DecisionMediator {
public:
    static constexpr std::array CONTRACT_VALUES{
        80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250,
        260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360, 370, 380, 400, 420, 450, 470};

    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IMakeContractPopupView& view);
    void onViewRemoved();

private:
    enum class Direction { DOWN, UP };

    static constexpr std::size_t MAX_CONTRACT = CONTRACT_VALUES.size() - 1;

    /// The index of the lowest bid over a standing value; none over the highest.
    [[nodiscard]] static std::optional<std::size_t> lowestBidOver(int value);

    void offerTrumps();
    [[nodiscard]] bool opponentsHoldContract() const;

    void listenToArrow(Button& arrow, Direction direction);
    void pressArrow(Direction direction);
    void releaseArrow(Direction direction);
    void step(Direction direction);
    void showValue();

    GameData* _gameData = nullptr;
    PlayerPos* _playerPos = nullptr;
    client::PassTurnRequest* _passTurnRequest = nullptr;
    client::ChooseContractRequest* _chooseContractRequest = nullptr;
    IMakeContractPopupView* _view = nullptr;

    // Indexes in `CONTRACT_VALUES`: the lowest allowed, the one shown, and the one that was shown
    // when an arrow was pressed.
    std::size_t _currentMinContract = 0;
    std::size_t _currentContract = 0;
    std::size_t _prevContract = 0;

    /// The time of the press, or of the last step since.
    platform::Duration _prevTime{};
    /// Active while an arrow is held and can still step.
    platform::Handle _repeat;
};

class MakeContractPopupMediator : public AbstractMakeContractPopupMediator {
public:
    void wire(platform::Wiring& wiring) override;

    void viewAdded(MakeContractPopupView& view) { onViewAdded(view); }
    void viewRemoved(MakeContractPopupView& /*view*/) { onViewRemoved(); }
};

} // namespace belote
