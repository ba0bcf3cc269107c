// A computer player's choice of a card: a trump that wins, else a plain card that should, else the
// cheapest.
#include "engine/BotHelper.h"
#include "engine/HandEvaluator.h"
#include "engine/MatchHelper.h"

namespace gameState::BotHelper {
namespace {

using namespace HandEvaluator;

/// What each other seat, the partner too, has played to this trick or could play to it now.
CardList getCardsFromAdversaries(const Match& match) {
    // The trick read here may be empty when this seat leads, and then no seat has played yet.
    const Trick& trick = MatchHelper::getTableCardsFromCurrentRound(match);
    CardList cards;
    for (const Seat seat : ALL_SEATS) {
        // A seat that has already played is represented by that one card, because the rest of its
        // hand can no longer affect this trick.
        const auto played = std::ranges::find(trick, seat, &PlayedCard::position);
        if (played != trick.end()) {
            cards.push_back(played->card);
        } else if (seat != match.actionPos) {
            // The options come from the seat's real hand and from the trick as it stands, so a
            // card the rules forbid at the moment is not counted. With an empty trick they are the
            // whole hand.
            const CardList allowed = getAllowedCardsForPlayer(match, seat);
            cards.insert(cards.end(), allowed.begin(), allowed.end());
        }
    }
    return cards;
}

// Works out one decision. It keeps references to the caller's cards and match, so it must not
// outlive them, and it gathers the others' cards once at construction because several steps below
// consult them.
class CardChoice {
public:
    CardChoice(const CardList& allowedCards, const Match& match)
        : _allowed(allowedCards), _match(match), _trumpSuit(match.matchConfiguration.trumpSuit()),
          _trick(MatchHelper::getTableCardsFromCurrentRound(match)),
          _others(getCardsFromAdversaries(match)) {}

    [[nodiscard]] Card best() const {
        if (const auto trump = getTrumpWinnerFromAllowedCards()) {
            return *trump;
        }
        if (const auto plain = getNonTrumpWinnerFromAllowedCards()) {
            return *plain;
        }
        // No suit is demanded, so one allowed card is enough to get a result, while an empty list
        // makes value() throw. With hearts as trump, the seven of clubs goes before the seven of
        // hearts: both are worth 0, and the plain card comes first.
        return getLowestRankPointsCardWithSuit(_allowed, _trumpSuit).value();
    }

private:
    [[nodiscard]] std::optional<Card> highest(const CardList& cards, CardSuit suit) const {
        return getHighestRankPointsCardWithSuit(cards, _match.matchConfiguration, suit);
    }

    [[nodiscard]] std::optional<Card> getTrumpWinnerFromAllowedCards() const {
        if (!_trumpSuit) {
            return std::nullopt;
        }
        // This comes before the comparison below, which would pick the jack as the highest trump.
        // The cheapest trump is taken instead: the seven from jack, nine and seven, or the nine at
        // 14 from jack and nine.
        if (shouldSpareJack(*_trumpSuit)) {
            return getLowestRankPointsCardWithSuit(_allowed, _trumpSuit, _trumpSuit);
        }
        const auto mine = highest(_allowed, *_trumpSuit);
        const auto theirs = highest(_others, *_trumpSuit);
        // Without a trump of its own the seat gets nothing here, and with no trump among the
        // others it gets its highest.
        if (!mine || !theirs) {
            return mine;
        }
        const bool wins = mine->trumpPoints() > theirs->trumpPoints();
        // Holding the higher trump is not enough: if the best of the others' trumps is the
        // partner's, the trick is left to the partner.
        return wins && isAdvTeamWithHighestCard(*theirs) ? mine : std::nullopt;
    }

    /// The last to play keeps the jack of trump when another trump may be played.
    [[nodiscard]] bool shouldSpareJack(CardSuit trumpSuit) const {
        return _trick.size() == Seat::COUNT - 1 && holds(_allowed, {CardRank::JACK, trumpSuit}) &&
               countCardSuit(_allowed, trumpSuit) >= 2;
    }

    // Looks in originalCards, because a card the partner has already put on the table is gone from
    // their current hand.
    [[nodiscard]] bool isAdvTeamWithHighestCard(Card advHighestCard) const {
        const GamePlayer& partner =
            _match.seatList.getPlayerByPosition(_match.actionPos.getPartnerPos());
        return !holds(partner.originalCards, advHighestCard);
    }

    [[nodiscard]] std::optional<Card> getNonTrumpWinnerFromAllowedCards() const {
        // The others' cards include trumps already on the table as well as those still to come. A
        // contract without a trump suit makes this false.
        const bool mayBeTrumped = _trumpSuit && countCardSuit(_others, *_trumpSuit) > 0;
        if (mayBeTrumped) {
            // Once a trick has begun and a trump is among the others' cards, no plain card is put
            // forward, and best() falls back to the cheapest.
            return _trick.empty() ? getAceAsPreferredCard() : std::nullopt;
        }
        return _trick.empty() ? getNonTrumpWinnerWithNoOpeningCardSuit()
                              : getNonTrumpWinnerWithOpeningCardSuit(_trick.front().card.suit);
    }

    /// An ace is safe to lead while its suit has not been seen.
    [[nodiscard]] std::optional<Card> getAceAsPreferredCard() const {
        for (const CardSuit suit : ALL_SUITS) {
            const Card ace{CardRank::ACE, suit};
            if (suit != _trumpSuit && holds(_allowed, ace) && !hasBeenPlayed(suit)) {
                return ace;
            }
        }
        return std::nullopt;
    }

    // Searches the recorded tricks of the deal; a single card of the suit in one of them is
    // enough.
    [[nodiscard]] bool hasBeenPlayed(CardSuit suit) const {
        return std::ranges::any_of(_match.matchScore.roundCards, [&](const auto& trick) {
            return countCardSuit(trick.second, suit) > 0;
        });
    }

    // Takes the first suit that offers a winner, in the order of ALL_SUITS, so a winner in hearts
    // is led before a stronger one in spades.
    [[nodiscard]] std::optional<Card> getNonTrumpWinnerWithNoOpeningCardSuit() const {
        for (const CardSuit suit : ALL_SUITS) {
            if (const auto winner = getNonTrumpWinnerWithOpeningCardSuit(suit)) {
                return winner;
            }
        }
        return std::nullopt;
    }

    /// The contract picks the two best cards, but plain points compare them, even in all trump.
    [[nodiscard]] std::optional<Card> getNonTrumpWinnerWithOpeningCardSuit(CardSuit suit) const {
        const auto mine = highest(_allowed, suit);
        if (!mine || suit == _trumpSuit) {
            return std::nullopt;
        }
        // The partner's cards count as opposition here: a ten at 10 gives way to an ace at 11,
        // whichever seat has it. If no other seat has a card of the suit to play, the highest one
        // held is enough, whatever its worth.
        const auto theirs = highest(_others, suit);
        return !theirs || mine->points() > theirs->points() ? mine : std::nullopt;
    }

    const CardList& _allowed;
    const Match& _match;
    std::optional<CardSuit> _trumpSuit;
    const Trick& _trick;
    CardList _others;
};

} // namespace

// The list must hold at least one card.
Card getBestCardFromAllowedCards(const CardList& allowedCards, const Match& match) {
    return CardChoice(allowedCards, match).best();
}

} // namespace gameState::BotHelper
