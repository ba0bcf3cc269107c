// The steps that move a match through a deal. Each acts for the seat whose turn it is.
#pragma once

#include "engine/BeloteMeld.h"
#include "engine/Match.h"
#include "platform/core/RandomSource.h"

namespace gameState {

/// What a seat says in the Coinche auction, other than a pass: a bid when it has a value above 0,
/// else a coinche, else a surcoinche.
struct ContractCall {
    std::optional<int> contractValue;
    std::optional<CardSuit> trumpSuit;
    bool allCardsTrump = false;
    bool noCardsTrump = false;
    bool coinche = false;
    bool surcoinche = false;
};

namespace MatchHelper {

// Dealing

/// Clears the deal. The players, the dealer, the deck, the pile and the history stay.
void resetMatchState(Match& match);

/// Starts the next deal: the next dealer cuts the cards as they were played, or shuffles.
void deal(platform::RandomSource& random, Match& match);

/// Starts a deal whose dealer and deck are known.
void dealFrom(Seat dealer, CardList deck, Match& match);

// Turns and phases

/// After a trick, which must be complete and recorded, its winner leads.
void moveToNextRound(Match& match);

/// The seat after the dealer opens, and no pass is counted.
void resetActionPos(Match& match);
void moveActionPosToNextPlayer(Match& match);

// Trump and contract

/// Takes the suit as trump, by default that of the turned card, and deals the rest of the cards.
void playerChoosedTrump(Match& match, std::optional<CardSuit> cardSuit = {});

/// A call that the rules refuse is logged and changes nothing.
void updateContract(const ContractCall& call, Match& match);

/// The opening bid is free. A raise, rounded to tens, must be higher and on the ladder.
[[nodiscard]] bool isContractValueValid(int contractValue, std::optional<int> currentContractValue);

/// Whether the value is one of the ladder's steps, which are all that a player may bid.
[[nodiscard]] bool isOnBidLadder(int contractValue);

/// Counts a pass and moves the turn on.
void passTurn(Match& match);

/// Whether the last pass or call ended the trump round or the auction.
[[nodiscard]] bool isBiddingOver(const Match& match);

/// Leaves a finished trump round or auction ready for `moveToNextRound`.
void closeBidding(Match& match);

/// Whether the first trick has been reached although nobody took or bid.
[[nodiscard]] bool isDealCanceled(const Match& match);

// Tricks

/// The best meld among the cards that the seat was dealt.
[[nodiscard]] std::optional<AnnounceMeld> getAvailableMeld(const Match& match);
void declareMeld(AnnounceMeld meld, Match& match);

/// Moves the card from the hand to the trick and the pile. The turn does not move.
void playCard(Card card, Match& match);

/// What the card just played announces. A belote is recorded for the score.
std::optional<BeloteMeld> announceBelote(Card playedCard, Match& match);

/// Empty outside the tricks.
[[nodiscard]] const Trick& getTableCardsFromCurrentRound(const Match& match);

/// Empty until the second trick; the eighth trick once the deal is over.
[[nodiscard]] const Trick& getTableCardsFromLastRound(const Match& match);
[[nodiscard]] bool isTrickComplete(const Match& match);

// Scores and ends

/// Records the current trick, if it is complete.
void updateMatchScore(Match& match);

/// Files the finished deal in the history.
void updateMatchScoreAndHistory(Match& match);

/// Ends the game if a team has reached the target; else waits for the next deal.
void closeDeal(bool canceled, Match& match);

} // namespace MatchHelper

} // namespace gameState
