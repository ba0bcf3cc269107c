// The rules of play: which cards may be played, who wins a trick and what it is worth.
#pragma once

#include "engine/Match.h"

namespace gameState::HandEvaluator {

/// The cards that a seat, by default the one to act, may play to the current trick.
[[nodiscard]] CardList getAllowedCardsForPlayer(const Match& match,
                                                std::optional<Seat> playerPosition = {});

/// The seat that is winning the trick so far.
[[nodiscard]] std::optional<Seat> getWinnerFromTableCards(const MatchConfiguration& config,
                                                          const Trick& trick);

/// The points of the card that each seat played.
[[nodiscard]] Scores getScoreFromTableCards(BeloteVariant variant, const MatchConfiguration& config,
                                            const Trick& trick);

// The three searches give the first of equal cards, and look at every suit unless told one.

/// The highest card in the order of a run.
[[nodiscard]] std::optional<Card> getHighestOrdinalCard(const CardList& cardSet);

/// The strongest card under the contract.
[[nodiscard]] std::optional<Card>
getHighestRankPointsCardWithSuit(const CardList& cardSet, const MatchConfiguration& config,
                                 std::optional<CardSuit> withSuit = {});

/// The cheapest card to give away: fewest points, then not a trump, then lowest rank.
[[nodiscard]] std::optional<Card>
getLowestRankPointsCardWithSuit(const CardList& cardSet, std::optional<CardSuit> trumpSuit,
                                std::optional<CardSuit> withSuit = {});

[[nodiscard]] CardList getPlayerCardsWithSuit(const CardList& playerCards,
                                              std::optional<CardSuit> cardSuit);
[[nodiscard]] int countCardSuit(const CardList& cardSet, CardSuit cardSuit);
[[nodiscard]] int countCardRankExcludingSuit(const CardList& cardSet, CardRank cardRank,
                                             std::optional<CardSuit> suitToExclude = {});

} // namespace gameState::HandEvaluator
