// The deal is played again from the saved deck, by the rules, and must arrive at the saved state.
#include "engine/SavedGameCheck.h"

#include "engine/CardDeckHelper.h"
#include "engine/DealSequence.h"
#include "engine/HandEvaluator.h"
#include "engine/MatchHelper.h"

namespace gameState::SavedGame {
namespace {

// Throws, so a check ends at the first condition that fails; `otherwise` is the reason, which
// `restore` puts into the message for its caller.
void require(bool condition, const char* otherwise) {
    if (!condition) {
        throw EngineError(otherwise);
    }
}

void checkSeats(const Match& saved) {
    for (const Seat seat : ALL_SEATS) {
        require(saved.seatList.getPlayerByPosition(seat).robot == (seat != PLAYER_SEAT),
                "the player must sit at seat 0, with three computer players");
    }
    require(saved.actionPos == PLAYER_SEAT, "it is not the player's turn");
}

// A deal's result stands on both seats of a team, so partners must match. The sums must end
// exactly at the stored totals; with no finished deal, those must be 0.
void checkHistory(const MatchHistory& history) {
    Scores totals;
    for (const MatchScore& deal : history.scoreHistory) {
        const Scores& result = deal.accumulatedScoreByPosition;
        for (const Seat seat : ALL_SEATS) {
            require(result[seat] == result[seat.getPartnerPos()],
                    "partners have different results");
            totals[seat] += result[seat];
            // Tested after each addition, which also keeps the sum small: the reader caps a score
            // at 1,000,000, so a total is at most 2,000,000 when it is tested.
            require(totals[seat] <= history.accumulatedScoreByPosition[seat],
                    "the finished deals add up to more than the totals");
        }
    }
    require(totals == history.accumulatedScoreByPosition,
            "the finished deals add up to less than the totals");
}

void checkTrump(const Match& saved) {
    const MatchConfiguration& config = saved.matchConfiguration;
    require(!isForChoosingContract(saved.currentRound), "a classic deal has no auction");
    require(!config.contractValue && !config.contractPlayersPos && !config.coinchePlayerPos &&
                !config.allCardsTrump() && !config.noCardsTrump(),
            "a classic deal has no contract");
    // Trump and its takers come together: both are there from `ROUND_1` on, and neither is while
    // trump is being chosen.
    const bool taken = isForPlayCards(saved.currentRound);
    require(config.hasTrump() == taken && config.trumpPlayersPos.has_value() == taken,
            "the trump does not fit the phase");
}

void checkContract(const Match& saved) {
    const MatchConfiguration& config = saved.matchConfiguration;
    require(!isForChoosingTrump(saved.currentRound) && !config.trumpPlayersPos,
            "trump is not taken in Coinche");
    // The value, the team and the kind of trump stand or fall together: a value of 100 with no
    // team gives true against false and is refused.
    const bool bid = config.contractValue.has_value();
    require(config.contractPlayersPos.has_value() == bid &&
                (config.hasTrump() || config.allCardsTrump() || config.noCardsTrump()) == bid,
            "the contract is incomplete");
    if (isForPlayCards(saved.currentRound)) {
        require(bid, "tricks are played without a contract");
    } else {
        require(!MatchHelper::isBiddingOver(saved), "the auction is already over");
    }
}

/// While trump is still to be taken, every seat that has spoken has passed.
void replayPasses(const Match& saved, Match& replay) {
    // Passes one seat at a time until both the phase and the turn match. If the replay leaves the
    // trump phases first, passes alone cannot lead to the saved turn, and the loop ends with a
    // refusal.
    while (replay.currentRound != saved.currentRound || replay.actionPos != saved.actionPos) {
        require(isForChoosingTrump(replay.currentRound), "the passes do not fit the play so far");
        if (DealSequence::pass(replay) == DealSequence::AfterBid::NEXT_ROUND) {
            DealSequence::nextRound(replay);
        }
    }
}

void replayBidding(const Match& saved, Match& replay) {
    const MatchConfiguration& config = saved.matchConfiguration;
    if (config.trumpPlayersPos) {
        // `takeTrump` is given no seat, so the taker is made the seat to act before the call.
        replay.actionPos = config.trumpPlayersPos->first;
        DealSequence::takeTrump(config.trumpSuit(), replay);
    }
    // Copied whole, so that the cards are replayed under the saved contract. `compare` therefore
    // has no line for it; `check` tests it before the replay.
    replay.matchConfiguration = config;
    if (isForPlayCards(saved.currentRound)) {
        replay.currentRound = RoundType::ROUND_1;
    } else if (saved.isClassic()) {
        replayPasses(saved, replay);
    } else {
        // Who has bid or passed so far leaves no trace in the cards.
        replay.actionPos = saved.actionPos;
        replay.passedCount = saved.passedCount;
    }
}

/// A seat may have declared its best meld at its turn in the first trick.
void replayMeld(const Match& saved, Match& replay) {
    if (!saved.matchScore.announceMelds.contains(replay.actionPos)) {
        return;
    }
    // Only the fact that the seat declared comes from the save. The meld itself is worked out
    // anew, so a different one in the save shows up when `compare` looks at the scores.
    if (const auto meld = DealSequence::meldToDeclare(replay)) {
        MatchHelper::declareMeld(*meld, replay);
    }
}

void replayCard(Card card, Match& replay) {
    require(isForPlayCards(replay.currentRound) &&
                holds(HandEvaluator::getAllowedCardsForPlayer(replay), card),
            "the pile holds a card that could not be played");
    if (DealSequence::playCard(card, replay).completesTrick) {
        DealSequence::scoreTrick(replay);
        DealSequence::nextRound(replay);
    }
}

Match replayDeal(const Match& saved) {
    Match replay{.beloteMatchConfiguration = saved.beloteMatchConfiguration,
                 .seatList = saved.seatList};
    MatchHelper::dealFrom(saved.dealerPos.value(), saved.deck, replay);
    replayBidding(saved, replay);
    // Covers the seat that opens the first trick; the call in the loop covers the one that follows
    // each card. With three cards in the pile it runs four times, the last for the player, who may
    // have declared without having played yet.
    replayMeld(saved, replay);
    for (const Card card : saved.newDeck) {
        replayCard(card, replay);
        replayMeld(saved, replay);
    }
    return replay;
}

// The dealer, the deck and the pile are the replay's input, so they are not compared; these are
// the results that must come out of it.
void compare(const Match& saved, const Match& replay) {
    require(saved.currentRound == replay.currentRound, "the phase does not fit the pile");
    require(saved.actionPos == replay.actionPos && saved.refPos == replay.refPos,
            "the turn does not fit the play so far");
    require(saved.passedCount == replay.passedCount, "the passes do not fit the play so far");
    require(saved.tableCards == replay.tableCards, "the tricks do not fit the pile");
    require(saved.seatList == replay.seatList, "the hands do not fit the deck and the pile");
    require(saved.matchScore == replay.matchScore, "the deal's score does not fit its play");
}

} // namespace

void check(const Match& saved) {
    checkSeats(saved);
    checkHistory(saved.matchHistory);
    // The order of the cards is free, but a doubled card leaves another one out and fails. This
    // comes before the replay, which deals from this deck.
    require(std::ranges::is_permutation(saved.deck, CardDeckHelper::createDeck()),
            "the deck is not 32 different cards");
    if (saved.isClassic()) {
        checkTrump(saved);
    } else {
        checkContract(saved);
    }
    compare(saved, replayDeal(saved));
}

} // namespace gameState::SavedGame
