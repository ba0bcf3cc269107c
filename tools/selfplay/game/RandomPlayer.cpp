/*
 * Turns the client's current round into one random decision and executes one request for it. The
 * choices depend only on the models and on the player's own generator, so the same state of both
 * gives the same decision.
 */
#include "selfplay/game/RandomPlayer.h"

#include "client/requests/Requests.h"
#include "engine/MatchHelper.h"
#include "model/GameConfig.h"
#include "model/TableModels.h"

#include <utility>

namespace belote {
namespace {

using client::ChooseContractRequest;
using client::ChooseTrumpRequest;

constexpr int LOWEST_BID = 80;
constexpr int BID_STEP = 10;

constexpr std::array<int, 6> CONTRACT_KINDS{protocol::HEARTS,
                                            protocol::CLUBS,
                                            protocol::DIAMONDS,
                                            protocol::SPADES,
                                            ChooseContractRequest::NO_TRUMP,
                                            ChooseContractRequest::ALL_TRUMP};

} // namespace

void RandomPlayer::decide() {
    const auto round = _wiring.get<GameData>().currentRound;
    // Relies on the order of the round values: those from ROUND_1 up count as tricks, and what is
    // left after contract bidding is treated as a choice of trump.
    if (round >= protocol::ROUND_1) {
        decideInTrick();
    } else if (round == protocol::CHOOSING_CONTRACT_COINCHE) {
        decideContract();
    } else {
        decideTrump();
    }
}

void RandomPlayer::decideTrump() {
    if (!oneIn(4)) {
        pass();
        return;
    }
    // The first round can only ask for the turned card; otherwise a suit is drawn, from 0 to one
    // below the array size.
    const bool firstRound = _wiring.get<GameData>().currentRound == protocol::CHOOSING_TRUMP;
    _wiring.get<ChooseTrumpRequest>().execute(
        firstRound ? ChooseTrumpRequest::TURNED_CARD : _random.below(protocol::CardSuit_ARRAYSIZE));
}

void RandomPlayer::decideContract() {
    const GameData& game = _wiring.get<GameData>();
    const auto& request = _wiring.get<ChooseContractRequest>();
    // The value is tested first, so that `contractPlayers` is read only when there is a contract.
    const bool opponentsHoldIt =
        game.contractValue &&
        teamOf(game.contractPlayers.at(0)) != teamOf(_wiring.get<PlayerPos>().myPosition);
    // Over a contract of 100 this gives 110, 120 or 130; with none it gives 80, 90 or 100.
    const int value = (game.contractValue ? *game.contractValue + BID_STEP : LOWEST_BID) +
                      BID_STEP * _random.below(3);
    // Against the opponents' contract, one turn in five doubles, and a third of the others try to
    // bid. A value that is not valid becomes a pass.
    if (opponentsHoldIt && oneIn(5)) {
        request.doubleContract();
    } else if (oneIn(3) &&
               gameState::MatchHelper::isContractValueValid(value, game.contractValue)) {
        request.makeContract(value, CONTRACT_KINDS.at(_random.below(CONTRACT_KINDS.size())));
    } else {
        pass();
    }
}

void RandomPlayer::decideInTrick() {
    // Reading the offer also clears it, so it is answered once. After a declaration the card waits
    // for the next `decide`; a declined offer goes straight on to the card.
    const bool meldOffered =
        std::exchange(_wiring.get<PlayerBalloonData>().showAnnouncePopup, false);
    if (meldOffered && !oneIn(4)) {
        _wiring.get<client::ChooseAnnounceRequest>().execute();
        return;
    }
    const auto& allowed = _wiring.get<PlayerDeckData>().allowedCards;
    // The list must not be empty, since there would be no index to draw.
    const protocol::Card card = allowed.at(_random.below(static_cast<int>(allowed.size())));
    _wiring.get<client::PlayCardRequest>().execute(card);
}

void RandomPlayer::pass() {
    _wiring.get<client::PassTurnRequest>().execute();
}

} // namespace belote
