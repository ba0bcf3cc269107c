/*
 * Groups MatchHelper calls into the steps of a deal, each in a fixed order, and reports what
 * should follow. No state is kept here; it all lives in the match passed in. Starting the next
 * round is left to the caller, who must score a completed trick before calling nextRound.
 */
#include "engine/DealSequence.h"

namespace gameState::DealSequence {
namespace {

AfterBid closeIfOver(Match& match) {
    if (!MatchHelper::isBiddingOver(match)) {
        return AfterBid::NEXT_TURN;
    }
    MatchHelper::closeBidding(match);
    return AfterBid::NEXT_ROUND;
}

} // namespace

AfterBid pass(Match& match) {
    MatchHelper::passTurn(match);
    return closeIfOver(match);
}

void takeTrump(std::optional<CardSuit> suit, Match& match) {
    MatchHelper::playerChoosedTrump(match, suit);
}

AfterBid afterCall(Match& match) {
    const AfterBid next = closeIfOver(match);
    // The turn moves only while bidding is still open; after closing, the acting seat stays as
    // closeBidding left it.
    if (next == AfterBid::NEXT_TURN) {
        MatchHelper::moveActionPosToNextPlayer(match);
    }
    return next;
}

std::optional<AnnounceMeld> meldToDeclare(const Match& match) {
    if (match.currentRound != RoundType::ROUND_1 || !match.hasAnnounces()) {
        return std::nullopt;
    }
    return MatchHelper::getAvailableMeld(match);
}

PlayedCard playCard(Card card, Match& match) {
    MatchHelper::playCard(card, match);
    // Belote is settled before the turn moves on, while the seat that played is still the acting
    // one.
    PlayedCard played{.belote = MatchHelper::announceBelote(card, match)};
    MatchHelper::moveActionPosToNextPlayer(match);
    played.completesTrick = MatchHelper::isTrickComplete(match);
    return played;
}

void scoreTrick(Match& match) {
    if (!MatchHelper::isTrickComplete(match)) {
        return;
    }
    MatchHelper::updateMatchScore(match);
    // The last trick must be in the score before the deal is filed.
    if (match.currentRound == RoundType::ROUND_8) {
        MatchHelper::updateMatchScoreAndHistory(match);
    }
}

void nextRound(Match& match) {
    MatchHelper::moveToNextRound(match);
}

bool endIfCanceled(Match& match) {
    if (!MatchHelper::isDealCanceled(match)) {
        return false;
    }
    match.currentRound = RoundType::END_MATCH;
    return true;
}

} // namespace gameState::DealSequence
