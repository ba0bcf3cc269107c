#include "playout/Playout.h"

#include "engine/BotHelper.h"
#include "engine/HandEvaluator.h"

namespace belote {

using namespace gameState;

Playout::Playout(BeloteVariant variant, std::uint64_t seed) : _random(seed) {
    match.beloteMatchConfiguration = BeloteMatchConfiguration{variant};
    match.seatList.addPlayer("player", "Player", "", PLAYER_SEAT);
    for (Seat seat = PLAYER_SEAT.next(); seat != PLAYER_SEAT; seat = seat.next()) {
        match.seatList.addRobot("robot " + std::to_string(seat.number()), "Robot", seat);
    }
    MatchHelper::deal(_random, match);
}

bool Playout::isOver() const {
    return match.currentRound == RoundType::END_BELOTE_MATCH;
}

void Playout::step() {
    if (isForPlayCards(match.currentRound)) {
        play(BotHelper::getBestCardFromAllowedCards(HandEvaluator::getAllowedCardsForPlayer(match),
                                                    match));
    } else if (isForChoosingContract(match.currentRound) &&
               BotHelper::chooseContract(match.actingPlayer(), match)) {
        afterCall();
    } else if (const auto suit = BotHelper::shouldChooseTrumpSuit(match);
               suit || BotHelper::shouldChooseTrumpCard(match)) {
        take(suit);
    } else {
        pass();
    }
}

void Playout::pass() {
    MatchHelper::passTurn(match);
    if (MatchHelper::isBiddingOver(match)) {
        MatchHelper::closeBidding(match);
        nextRound();
    }
}

void Playout::take(std::optional<CardSuit> suit) {
    MatchHelper::playerChoosedTrump(match, suit);
    nextRound();
}

void Playout::call(const ContractCall& call) {
    MatchHelper::updateContract(call, match);
    afterCall();
}

void Playout::play(Card card) {
    if (match.currentRound == RoundType::ROUND_1 && match.hasAnnounces()) {
        if (const auto meld = MatchHelper::getAvailableMeld(match)) {
            MatchHelper::declareMeld(*meld, match);
        }
    }
    MatchHelper::playCard(card, match);
    MatchHelper::announceBelote(card, match);
    MatchHelper::moveActionPosToNextPlayer(match);
    if (MatchHelper::isTrickComplete(match)) {
        MatchHelper::updateMatchScore(match);
        nextRound();
    }
}

void Playout::afterCall() {
    if (MatchHelper::isBiddingOver(match)) {
        MatchHelper::closeBidding(match);
        nextRound();
    } else {
        MatchHelper::moveActionPosToNextPlayer(match);
    }
}

void Playout::nextRound() {
    MatchHelper::moveToNextRound(match);
    if (MatchHelper::isDealCanceled(match)) {
        nextDeal(true);
    } else if (match.currentRound == RoundType::END_MATCH) {
        MatchHelper::updateMatchScoreAndHistory(match);
        nextDeal(false);
    }
}

void Playout::nextDeal(bool canceled) {
    MatchHelper::closeDeal(canceled, match);
    if (!isOver()) {
        MatchHelper::deal(_random, match);
    }
}

} // namespace belote
