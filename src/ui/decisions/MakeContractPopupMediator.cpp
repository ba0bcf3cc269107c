/*
 * Turns taps on the bid popup into one answer: a bid, a coinche or a pass. When the view arrives,
 * the standing contract fixes the lowest index the player may bid, the popup is built from it, and
 * then the buttons are wired. The arrows move a shared index through `CONTRACT_VALUES`, and a
 * trump button sends the value at that index with its own suit. Frame callbacks, arrows and trump
 * buttons all work on `_currentContract`, so the index has to stay between the lowest bid and the
 * last value.
 */
#include "ui/decisions/MakeContractPopupMediator.h"

#include "model/GameConfig.h"
#include "platform/display/Display.h"

#include <algorithm>

namespace belote {
namespace {

using client::ChooseContractRequest;
using platform::TouchPhase;

constexpr std::chrono::milliseconds REPEAT_INTERVAL{150};

/// What each of the view's trump buttons bids.
constexpr std::array<int, IMakeContractPopupView::TRUMP_WORDS.size()> TRUMP_CODES{
    protocol::SPADES,
    protocol::HEARTS,
    protocol::CLUBS,
    protocol::DIAMONDS,
    ChooseContractRequest::NO_TRUMP,
    ChooseContractRequest::ALL_TRUMP};

} // namespace

void AbstractMakeContractPopupMediator::wire(platform::Wiring& wiring) {
    DecisionMediator::wire(wiring);
    wiring.inject(_gameData, _playerPos, _passTurnRequest, _chooseContractRequest);
}

void AbstractMakeContractPopupMediator::onViewAdded(IMakeContractPopupView& view) {
    _view = &view;
    const auto lowestBid = lowestBidOver(_gameData->contractValue.value_or(0));
    // With the highest value already standing there is no lowest bid, so both indexes go to the
    // end of the ladder. `showValue` then hides both arrows and the trumps stay disabled, which
    // leaves pass and perhaps coinche.
    _currentContract = _currentMinContract = lowestBid.value_or(MAX_CONTRACT);
    fitToTable(view);
    view.createPopup(CONTRACT_VALUES.at(_currentContract),
                     StandingContract::of(*_gameData, *_playerPos));
    // Needs the popup built, since the arrows start hidden and this decides which of them appear.
    showValue();

    listenToArrow(view.lowerContract(), Direction::DOWN);
    listenToArrow(view.raiseContract(), Direction::UP);
    onAnswer(view.skipButton().triggered, [this] { _passTurnRequest->execute(); });
    if (lowestBid) {
        offerTrumps();
    }
    if (opponentsHoldContract()) {
        view.enableDoubleButton(true);
        onAnswer(view.doubleButton().triggered,
                 [this] { _chooseContractRequest->doubleContract(); });
    }
}

void AbstractMakeContractPopupMediator::onViewRemoved() {
    // The frame callback ends in `_view`, so it has to stop before the pointer is cleared.
    _repeat.cancel();
    eventMap.removeAll();
    _view = nullptr;
}

// A value that is not on the ladder, such as the 0 used when nobody has bid, gives index 0, a bid
// of 80. A standing 100 is at index 2 and gives 3, which is 110; 380 gives 400, the next value
// there is.
std::optional<std::size_t> AbstractMakeContractPopupMediator::lowestBidOver(int value) {
    if (value == CONTRACT_VALUES.back()) {
        return std::nullopt;
    }
    const auto* standing = std::ranges::find(CONTRACT_VALUES, value);
    return standing == CONTRACT_VALUES.end() ? 0 : standing - CONTRACT_VALUES.begin() + 1;
}

void AbstractMakeContractPopupMediator::offerTrumps() {
    _view->enableSuitButtons();
    for (std::size_t index = 0; index < TRUMP_CODES.size(); ++index) {
        onAnswer(_view->suitButton(index).triggered, [this, trump = TRUMP_CODES.at(index)] {
            // The value is looked up at the tap, so it follows the arrows, while the trump was
            // fixed at wiring.
            _chooseContractRequest->makeContract(CONTRACT_VALUES.at(_currentContract), trump);
        });
    }
}

bool AbstractMakeContractPopupMediator::opponentsHoldContract() const {
    const auto& holders = _gameData->contractPlayers;
    // The first holder stands for the whole team.
    return !holders.empty() && teamOf(holders.front()) != teamOf(_playerPos->myPosition);
}

void AbstractMakeContractPopupMediator::listenToArrow(Button& arrow, Direction direction) {
    eventMap.add(arrow.touched, [this, direction](const platform::TouchEvent& touch) {
        switch (touch.phase) {
        case TouchPhase::BEGAN: pressArrow(direction); break;
        case TouchPhase::ENDED: releaseArrow(direction); break;
        case TouchPhase::CANCELLED: _repeat.cancel(); break;
        case TouchPhase::MOVED: break;
        }
    });
}

void AbstractMakeContractPopupMediator::pressArrow(Direction direction) {
    playClick();
    platform::FrameClock& clock = platform::Display::current().clock;
    _prevTime = clock.now();
    _prevContract = _currentContract;
    _repeat = clock.everyFrame([this, &clock, direction] {
        if (clock.now() - _prevTime >= REPEAT_INTERVAL) {
            // Counts from this frame, so a slow frame causes one late step and no burst to catch
            // up.
            _prevTime = clock.now();
            step(direction);
        }
    });
}

void AbstractMakeContractPopupMediator::releaseArrow(Direction direction) {
    _repeat.cancel();
    // A tap was too short for the repeat; a hold has taken its steps already.
    if (_currentContract == _prevContract) {
        step(direction);
    }
}

// Does no range check: index 0 would wrap on the way down. It relies on `showValue` hiding an
// arrow at its end and on the repeat stopping there.
void AbstractMakeContractPopupMediator::step(Direction direction) {
    _currentContract = direction == Direction::UP ? _currentContract + 1 : _currentContract - 1;
    if (_currentContract == _currentMinContract || _currentContract == MAX_CONTRACT) {
        _repeat.cancel();
    }
    showValue();
}

void AbstractMakeContractPopupMediator::showValue() {
    _view->changeContractValue(CONTRACT_VALUES.at(_currentContract));
    _view->changeBackButtonStatus(_currentContract > _currentMinContract);
    _view->changeNextButtonStatus(_currentContract < MAX_CONTRACT);
}

void MakeContractPopupMediator::wire(platform::Wiring& wiring) {
    AbstractMakeContractPopupMediator::wire(wiring);
    wiring.mediate<MakeContractPopupView>(*this);
}

} // namespace belote
