/*
 * Ranks cards under a contract and derives the rules of play from that ranking. valueOf gives a
 * card's worth and strengthOf builds an order on it, which decides the winner of a trick, the duty
 * to beat a trump and the search for the strongest card. The allowed cards are found by narrowing
 * a hand to those it is obliged to play, with an empty result meaning free choice. Nothing here
 * changes the match.
 */
#include "engine/HandEvaluator.h"

#include "engine/MatchHelper.h"

#include <tuple>

namespace gameState::HandEvaluator {
namespace {

int valueOf(Card card, std::optional<CardSuit> trumpSuit) {
    // An empty trump suit equals no card's suit, so plain points apply. The nine is worth 14 in
    // trump and 0 elsewhere.
    return card.suit == trumpSuit ? card.trumpPoints() : card.points();
}

int valueOf(Card card, const MatchConfiguration& config) {
    // These two contracts have columns of their own and are settled before the trump suit is
    // looked at: a jack is worth 14 when all cards are trump, an ace 19 when none are.
    if (config.allCardsTrump()) {
        return pointsOf(card.rank).toutAtoutPoints;
    }
    if (config.noCardsTrump()) {
        return pointsOf(card.rank).sansAtoutPoints;
    }
    return valueOf(card, config.trumpSuit());
}

/// A trump beats any other card; then points decide, then rank.
auto strengthOf(Card card, const MatchConfiguration& config) {
    // Tuples compare from left to right, so the seven of trump beats a plain ace although it is
    // worth 0 against 11. Rank separates cards of equal worth, such as a plain eight and nine.
    return std::tuple(card.suit == config.trumpSuit(), valueOf(card, config), card.rank);
}

/// The card that no other is better than, the first of equals.
template <class IsBetter>
std::optional<Card> findBest(const CardList& cards, std::optional<CardSuit> withSuit,
                             IsBetter isBetter) {
    // Stays empty when the list is empty or has no card of the wanted suit.
    std::optional<Card> best;
    for (const Card card : cards) {
        if ((!withSuit || card.suit == *withSuit) && (!best || isBetter(card, *best))) {
            best = card;
        }
    }
    return best;
}

/// The highest trump wins the trick, or failing one the highest card of the suit led.
PlayedCard getWinningCard(const MatchConfiguration& config, const Trick& trick) {
    // The trick must not be empty; both callers check that first.
    PlayedCard winning = trick.front();
    for (const PlayedCard& played : trick) {
        const Card card = played.card;
        // Once a trump is winning, only trumps still compete. With clubs as trump and the ace of
        // hearts led, the seven of clubs takes the lead and a later ten of hearts cannot regain
        // it.
        const bool competes = card.suit == winning.card.suit || card.suit == config.trumpSuit();
        if (competes && strengthOf(card, config) > strengthOf(winning.card, config)) {
            winning = played;
        }
    }
    return winning;
}

/// Whoever must play a trump must beat the winning card if they can, and else play any trump.
CardList getHigherTrumpCardsOrAllTrumpCards(const CardList& hand, Card winningCard,
                                            const MatchConfiguration& config) {
    // If the contract has no trump suit this list is empty, and so is the result, which leaves the
    // seat free to discard.
    const CardList trumps = getPlayerCardsWithSuit(hand, config.trumpSuit());
    CardList higher = trumps;
    std::erase_if(higher, [&](Card trump) {
        // Against a plain winning card every trump stays. Against the nine of trump at 14, the
        // jack at 20 stays and the ace at 11 goes; a hand with just the ace and seven then gets
        // both back.
        return strengthOf(trump, config) < strengthOf(winningCard, config);
    });
    return higher.empty() ? trumps : higher;
}

/// The cards of which the seat has to play one; none when it is free to play any.
CardList getRequiredCards(const CardList& hand, Seat seat, const Trick& trick,
                          const MatchConfiguration& config) {
    if (trick.empty()) {
        return {};
    }
    const CardSuit leadSuit = trick.front().card.suit;
    const PlayedCard winning = getWinningCard(config, trick);
    if (leadSuit != config.trumpSuit()) {
        // Follow suit. Who cannot must trump, unless their partner is winning.
        CardList following = getPlayerCardsWithSuit(hand, leadSuit);
        // With no card of the suit led and the partner winning, the list returned is empty, which
        // frees the seat from trumping.
        if (!following.empty() || winning.position == seat.getPartnerPos()) {
            return following;
        }
    }
    // Reached when trump was led, or when the seat cannot follow and an opponent is winning.
    return getHigherTrumpCardsOrAllTrumpCards(hand, winning.card, config);
}

} // namespace

CardList getAllowedCardsForPlayer(const Match& match, std::optional<Seat> playerPosition) {
    const Seat seat = playerPosition.value_or(match.actionPos);
    const CardList& hand = match.seatList.getPlayerByPosition(seat).cards;
    const CardList required = getRequiredCards(
        hand, seat, MatchHelper::getTableCardsFromCurrentRound(match), match.matchConfiguration);
    // An empty list of required cards means no obligation, not that no card may be played.
    return required.empty() ? hand : required;
}

std::optional<Seat> getWinnerFromTableCards(const MatchConfiguration& config, const Trick& trick) {
    if (trick.empty()) {
        return std::nullopt;
    }
    return getWinningCard(config, trick).position;
}

Scores getScoreFromTableCards(BeloteVariant variant, const MatchConfiguration& config,
                              const Trick& trick) {
    if (variant == BeloteVariant::CONTREE) {
        throw EngineError("Apenas CLASSIC e CLASSIC_WITH_ANNOUNCE e COINCHE suportados.");
    }
    Scores points;
    for (const auto& [card, position] : trick) {
        // Cards are valued under the contract and credited to the seat that played them, not to
        // the winner of the trick.
        points[position] = valueOf(card, config);
    }
    return points;
}

std::optional<Card> getHighestOrdinalCard(const CardList& cardSet) {
    return findBest(cardSet, {}, [](Card card, Card best) { return card.rank > best.rank; });
}

std::optional<Card> getHighestRankPointsCardWithSuit(const CardList& cardSet,
                                                     const MatchConfiguration& config,
                                                     std::optional<CardSuit> withSuit) {
    return findBest(cardSet, withSuit, [&](Card card, Card best) {
        return strengthOf(card, config) > strengthOf(best, config);
    });
}

std::optional<Card> getLowestRankPointsCardWithSuit(const CardList& cardSet,
                                                    std::optional<CardSuit> trumpSuit,
                                                    std::optional<CardSuit> withSuit) {
    // Worth comes before the sparing of trumps, so the eight of trump at 0 is given away before a
    // plain queen at 3. Only trump and plain points are used here, even when the contract makes
    // all cards trump or none.
    const auto costOf = [&](Card card) {
        return std::tuple(valueOf(card, trumpSuit), card.suit == trumpSuit, card.rank);
    };
    return findBest(cardSet, withSuit,
                    [&](Card card, Card best) { return costOf(card) < costOf(best); });
}

// Without a suit no card matches and the result is empty, unlike the searches above, where a
// missing suit means every suit.
CardList getPlayerCardsWithSuit(const CardList& playerCards, std::optional<CardSuit> cardSuit) {
    CardList cards = playerCards;
    std::erase_if(cards, [&](Card card) { return card.suit != cardSuit; });
    return cards;
}

int countCardSuit(const CardList& cardSet, CardSuit cardSuit) {
    return static_cast<int>(std::ranges::count(cardSet, cardSuit, &Card::suit));
}

// With nothing to exclude, cards of the rank count in every suit.
int countCardRankExcludingSuit(const CardList& cardSet, CardRank cardRank,
                               std::optional<CardSuit> suitToExclude) {
    return static_cast<int>(std::ranges::count_if(
        cardSet, [&](Card card) { return card.rank == cardRank && card.suit != suitToExclude; }));
}

} // namespace gameState::HandEvaluator
