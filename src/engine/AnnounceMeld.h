// The 25 melds that a hand can declare, runs and squares, and which of the declared ones score.
#pragma once

#include "engine/Card.h"

#include <map>
#include <span>

namespace gameState {

class AnnounceMeld;

using MeldsBySeat = std::map<Seat, AnnounceMeld>;
using MeldCardsBySeat = std::map<Seat, CardList>;

class AnnounceMeld {
public:
    /// From the least to the best. A run goes by its length and its top card. Saved games hold
    /// these numbers.
    enum Kind : std::uint8_t {
        SEQUENCE_OF_THREE_NINE,
        SEQUENCE_OF_THREE_TEN,
        SEQUENCE_OF_THREE_JACK,
        SEQUENCE_OF_THREE_QUEEN,
        SEQUENCE_OF_THREE_KING,
        SEQUENCE_OF_THREE_ACE,
        SEQUENCE_OF_FOUR_TEN,
        SEQUENCE_OF_FOUR_JACK,
        SEQUENCE_OF_FOUR_QUEEN,
        SEQUENCE_OF_FOUR_KING,
        SEQUENCE_OF_FOUR_ACE,
        SEQUENCE_OF_FIVE_JACK,
        SEQUENCE_OF_FIVE_QUEEN,
        SEQUENCE_OF_FIVE_KING,
        SEQUENCE_OF_FIVE_ACE,
        SQUARE_OF_NINES_NO_TRUMP,
        SQUARE_OF_JACKS_NO_TRUMP,
        SQUARE_OF_QUEENS,
        SQUARE_OF_KINGS,
        SQUARE_OF_TENS,
        SQUARE_OF_ACES,
        SQUARE_OF_TENS_NO_TRUMP,
        SQUARE_OF_NINES,
        SQUARE_OF_ACES_NO_TRUMP,
        SQUARE_OF_JACKS,
    };

    static constexpr int COUNT = SQUARE_OF_JACKS + 1;

    constexpr AnnounceMeld(Kind kind) : _kind(kind) {}

    [[nodiscard]] static std::optional<AnnounceMeld> getAnnounceMeldByIndex(int meldIndex);

    [[nodiscard]] Kind index() const { return _kind; }
    [[nodiscard]] int points() const;
    /// True for a run, false for a square.
    [[nodiscard]] bool sequenceWithSameSuit() const;
    /// The meld's code in the protocol.
    [[nodiscard]] int protoAnnounce() const;
    /// One rank for each card, ascending.
    [[nodiscard]] std::span<const CardRank> cardRankList() const;

    /// The best meld in a hand of eight cards. Without a trump suit, in all trump as in no trump,
    /// the squares have other values.
    [[nodiscard]] static std::optional<AnnounceMeld>
    getAvailableMeld(const CardList& playerCards, std::optional<CardSuit> trumpSuit);

    /// The cards of the hand that form the meld, in the trump suit by preference; none if it lacks
    /// them.
    [[nodiscard]] static CardList getCardsFromMeld(const CardList& playerCards, AnnounceMeld meld,
                                                   std::optional<CardSuit> trumpSuit);

    /// The seats whose melds score: nobody, one seat or two partners.
    [[nodiscard]] static std::vector<Seat>
    getWinnerFromExistingMelds(const MeldsBySeat& announceMelds,
                               const MeldCardsBySeat& announceCards,
                               std::optional<CardSuit> trumpSuit);

    bool operator==(const AnnounceMeld&) const = default;

private:
    Kind _kind;
};

} // namespace gameState
