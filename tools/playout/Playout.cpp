/*
 * Plays a match directly on the engine's state. A decision, either chosen by `step` or given by
 * the caller, changes `match`; when it completes a bidding round or a trick, `nextRound` moves on,
 * and at the end of a deal `nextDeal` closes it and deals again unless the match is over.
 */
#include "playout/Playout.h"

#include "engine/BotHelper.h"
#include "engine/DealSequence.h"
#include "engine/HandEvaluator.h"

namespace belote {

using namespace gameState;

Playout::Playout(BeloteVariant variant, std::uint64_t seed) : _random(seed) {
    match.beloteMatchConfiguration = BeloteMatchConfiguration{variant};
    match.seatList.addPlayer("player", "Player", "", PLAYER_SEAT);
    // Goes round from the seat after the player's until it is back there, so robots fill the other
    // seats.
    for (Seat seat = PLAYER_SEAT.next(); seat != PLAYER_SEAT; seat = seat.next()) {
        match.seatList.addRobot("robot " + std::to_string(seat.number()), "Robot", seat);
    }
    MatchHelper::deal(_random, match);
}

// END_BELOTE_MATCH ends the whole match, while the END_MATCH tested in `nextRound` ends a single
// deal.
bool Playout::isOver() const {
    return match.currentRound == RoundType::END_BELOTE_MATCH;
}

void Playout::step() {
    if (isForPlayCards(match.currentRound)) {
        play(BotHelper::getBestCardFromAllowedCards(HandEvaluator::getAllowedCardsForPlayer(match),
                                                    match));
    } else if (isForChoosingContract(match.currentRound) &&
               BotHelper::chooseContract(match.actingPlayer(), match)) {
        // Goes straight on after the bot's choice, without the `updateContract` that `call` makes
        // for a contract given from outside.
        afterCall();
    } else if (const auto suit = BotHelper::shouldChooseTrumpSuit(match);
               suit || BotHelper::shouldChooseTrumpCard(match)) {
        // `suit` is empty when only `shouldChooseTrumpCard` agreed.
        take(suit);
    } else {
        pass();
    }
}

void Playout::pass() {
    if (DealSequence::pass(match) == DealSequence::AfterBid::NEXT_ROUND) {
        nextRound();
    }
}

void Playout::take(std::optional<CardSuit> suit) {
    DealSequence::takeTrump(suit, match);
    // A take always ends the bidding round, whereas a pass or a call has to ask whether it did.
    nextRound();
}

void Playout::call(const ContractCall& call) {
    MatchHelper::updateContract(call, match);
    afterCall();
}

void Playout::play(Card card) {
    if (const auto meld = DealSequence::meldToDeclare(match)) {
        MatchHelper::declareMeld(*meld, match);
    }
    if (DealSequence::playCard(card, match).completesTrick) {
        DealSequence::scoreTrick(match);
        nextRound();
    }
}

void Playout::afterCall() {
    if (DealSequence::afterCall(match) == DealSequence::AfterBid::NEXT_ROUND) {
        nextRound();
    }
}

void Playout::nextRound() {
    DealSequence::nextRound(match);
    // The flag is kept because the round END_MATCH alone does not tell `closeDeal` whether the
    // deal was canceled.
    const bool canceled = DealSequence::endIfCanceled(match);
    if (match.currentRound == RoundType::END_MATCH) {
        nextDeal(canceled);
    }
}

void Playout::nextDeal(bool canceled) {
    MatchHelper::closeDeal(canceled, match);
    // Asked only after `closeDeal`, so that a finished match gets no new cards.
    if (!isOver()) {
        MatchHelper::deal(_random, match);
    }
}

} // namespace belote
