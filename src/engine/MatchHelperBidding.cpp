// How trump is settled: the two rounds of the classic variants and the Coinche auction.
#include "engine/CardDeckHelper.h"
#include "engine/MatchHelper.h"
#include "platform/core/Log.h"

namespace gameState::MatchHelper {
namespace {

using platform::log::trace;

// Tens from 80 to 380, then 400, 420, 450 and 470. The gaps matter to `isContractValueValid`.
constexpr std::array BID_LADDER{80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190,
                                200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 310,
                                320, 330, 340, 350, 360, 370, 380, 400, 420, 450, 470};

// With a bid standing, the three other seats have passed; without one, all four must.
constexpr int PASSES_THAT_SETTLE_A_CONTRACT = 3;
constexpr int PASSES_THAT_CANCEL_A_DEAL = 4;

int describe(std::optional<Seat> seat) {
    return seat ? seat->number() : -1;
}

std::string describe(std::optional<Partners> team) {
    return team ? fmt::format("{},{}", team->first.number(), team->second().number()) : "-1,-1";
}

bool actsForContractTeam(const Match& match) {
    const auto& team = match.matchConfiguration.contractPlayersPos;
    // False while nobody has bid, as there is no team to belong to.
    return team && match.actionPos.isInTeamOf(team->first);
}

void bid(int value, const ContractCall& call, Match& match) {
    MatchConfiguration& config = match.matchConfiguration;
    // A first bid passes this test whatever its value, so the log line below can rely on a
    // standing contract value.
    if (!isContractValueValid(value, config.contractValue)) {
        trace("Não é possível fazer um contrato de  {}  inferior ao do existente  {} .", value,
              config.contractValue.value());
        return;
    }
    // A suit wins over all trump, and all trump over no trump, if a call names several. A call
    // that names none returns before anything has changed.
    if (call.trumpSuit) {
        config.setTrumpSuit(call.trumpSuit);
    } else if (call.allCardsTrump) {
        config.setAllCardsTrump();
    } else if (call.noCardsTrump) {
        config.setNoCardsTrump();
    } else {
        trace("Não é possível fazer um contrato de  {}  sem informar trumpSuit ou allCardsAsTrump "
              "ou allCardsNonTrump.",
              value);
        return;
    }
    config.contractValue = value;
    config.contractPlayersPos = Partners{match.actionPos};
    // Reads the bidder, value and suit from the configuration, so all three must be set by now.
    config.saveContractHistory();
    // Three passes must follow the latest bid, so those made before it no longer count.
    match.passedCount = 0;
}

/// The opponents of the contract may double it, once.
void coinche(Match& match) {
    MatchConfiguration& config = match.matchConfiguration;
    if (config.coinchePlayerPos) {
        trace("Player na posição  {}  não pode fazer coinche: coinchePlayerPos já definido. "
              "coinchePlayerPos= {}",
              match.actionPos.number(), describe(config.coinchePlayerPos));
    } else if (actsForContractTeam(match)) {
        trace("Player na posição  {}  não pode fazer coinche para o próprio time. "
              "contractPlayersPos= {}",
              match.actionPos.number(), describe(config.contractPlayersPos));
    } else {
        config.coinchePlayerPos = match.actionPos;
        // Starts the count again, which gives the contract's team its chance to answer before the
        // auction closes.
        match.passedCount = 0;
    }
}

/// The team whose contract was doubled may redouble it, once.
void surcoinche(Match& match) {
    MatchConfiguration& config = match.matchConfiguration;
    // Checked here so that a call without a coinche is logged; `setSurcoinchePlayerPos` would
    // throw for it.
    if (!config.coinchePlayerPos || config.surcoinchePlayerPos()) {
        trace("Player na posição {}  não pode fazer surcoinche: coinche nulo ou surcoinche já "
              "definido. coinchePlayerPos= {}  surcoinchePlayerPos= {}",
              match.actionPos.number(), describe(config.coinchePlayerPos),
              describe(config.surcoinchePlayerPos()));
    } else if (!actsForContractTeam(match)) {
        trace("Player na posição {}  não pode fazer surcoinche para o time adversário. "
              "coinchePlayerPos= {}  contractPlayersPos= {}",
              match.actionPos.number(), describe(config.coinchePlayerPos),
              describe(config.contractPlayersPos));
    } else {
        config.setSurcoinchePlayerPos(match.actionPos);
        match.passedCount = 0;
    }
}

void countPass(Match& match) {
    moveActionPosToNextPlayer(match);
    ++match.passedCount;
}

/// After a coinche, only the team that holds the contract has anything left to say.
bool isPartnerOfCoincherToAct(const Match& match) {
    const MatchConfiguration& config = match.matchConfiguration;
    // An empty coinche never equals a seat, so this is false until somebody has doubled.
    return config.contractPlayersPos && config.coinchePlayerPos == match.actionPos.getPartnerPos();
}

} // namespace

void playerChoosedTrump(Match& match, std::optional<CardSuit> cardSuit) {
    MatchConfiguration& config = match.matchConfiguration;
    if (!match.isClassic()) {
        throw EngineError("Nao é possível escolher o trunfo em variant diferente de CLASSIC e "
                          "CLASSIC_WITH_ANNOUNCE.");
    }
    if (!isForChoosingTrump(match.currentRound)) {
        throw EngineError("Não é possível escolher o trunfo fora dos rounds CHOOSING_TRUMP e "
                          "CHOOSING_TRUMP_SUIT.");
    }
    if (config.hasTrump()) {
        throw EngineError("Trunfo já foi escolhido.");
    }
    // The argument of `value_or` is evaluated even when a suit is given, so the deck must still
    // hold its turned card in both rounds.
    config.setTrumpSuit(cardSuit.value_or(match.getTrumpCard().value().suit));
    // Has to be noted before `resetActionPos`, which moves the turn away from the taker.
    config.trumpPlayersPos = Partners{match.actionPos};
    // Set even when trump is taken in the first round: from this phase `getNextRound` goes to
    // ROUND_1, so the second round is skipped.
    match.currentRound = RoundType::CHOOSING_TRUMP_SUIT;
    CardDeckHelper::distributeCards(match);
    // The seat after the dealer will lead. It also makes `actionPos` equal `refPos`, which is how
    // `isBiddingOver` sees that trump was taken.
    resetActionPos(match);
}

void updateContract(const ContractCall& call, Match& match) {
    // An empty value compares as less than 0, so a call without one falls through to the coinche.
    // The turn stays where it is in every branch.
    if (call.contractValue > 0) {
        bid(*call.contractValue, call, match);
    } else if (call.coinche) {
        coinche(match);
    } else if (call.surcoinche) {
        surcoinche(match);
    }
}

bool isContractValueValid(int contractValue, std::optional<int> currentContractValue) {
    if (!currentContractValue) {
        return true;
    }
    return std::ranges::any_of(BID_LADDER, [&](int step) {
        // Each step takes values from 5 below to 4 above. Over a bid of 100, 105 counts as 110 and
        // is accepted, while 104 counts as 100 and is refused. 390 is refused too: 380 reaches up
        // to 384 and 400 starts at 395.
        const bool roundsToStep = contractValue >= step - 5 && contractValue < step + 5;
        return roundsToStep && step > *currentContractValue;
    });
}

bool isOnBidLadder(int contractValue) {
    // Exact match without rounding, so 105 is not on the ladder although it can pass as a raise.
    return std::ranges::find(BID_LADDER, contractValue) != BID_LADDER.end();
}

void passTurn(Match& match) {
    countPass(match);
    // Passes for the coincher's partner as well. After a coinche, the first opponent's pass counts
    // 1, the partner's automatic one 2 and the second opponent's 3, which ends the auction.
    // Testing for the end first keeps the turn from moving once more.
    if (!isBiddingOver(match) && isPartnerOfCoincherToAct(match)) {
        countPass(match);
    }
}

bool isBiddingOver(const Match& match) {
    if (match.isClassic()) {
        // The turn has gone full circle, or trump was taken. Both seats are also equal before
        // anyone has acted, so ask after a pass or a take.
        return match.actionPos == match.refPos;
    }
    const MatchConfiguration& config = match.matchConfiguration;
    const int passesNeeded =
        config.contractPlayersPos ? PASSES_THAT_SETTLE_A_CONTRACT : PASSES_THAT_CANCEL_A_DEAL;
    // A surcoinche ends the auction at once, as no higher call exists.
    return config.surcoinchePlayerPos() || match.passedCount >= passesNeeded;
}

void closeBidding(Match& match) {
    // Four passes stay counted: they are what tells that the deal is cancelled.
    if (match.passedCount < PASSES_THAT_CANCEL_A_DEAL) {
        resetActionPos(match);
    }
}

bool isDealCanceled(const Match& match) {
    if (match.currentRound != RoundType::ROUND_1) {
        return false;
    }
    // The Coinche test cannot use the trump suit, because all trump and no trump contracts have
    // none. It works since `closeBidding` sets the count back to 0 when a contract was settled.
    return match.isClassic() ? match.matchConfiguration.hasNoTrump()
                             : match.passedCount >= PASSES_THAT_CANCEL_A_DEAL;
}

} // namespace gameState::MatchHelper
