/*
 * Finds the best meld in a hand and settles which seats score the melds they declared. A constant
 * table, indexed by the meld's kind, drives both the values and the search: getAvailableMeld walks
 * it from the best row down and asks getCardsFromMeld whether the hand holds the cards. The
 * contest between seats looks at the cards declared and not at the kinds. Nothing is kept between
 * calls, so the caller passes the trump suit each time, and an empty one means a deal without a
 * trump suit.
 */
#include "engine/AnnounceMeld.h"

#include "engine/HandEvaluator.h"

namespace gameState {
namespace {

using enum CardRank;

/// The deals in which a row of the table counts.
enum class Deals : std::uint8_t { ALL, WITH_TRUMP_SUIT, WITHOUT_TRUMP_SUIT };

// The array of ranks has room for the longest run. Only the first `length` entries count; in
// shorter melds the rest are zero-filled and must not be read as cards.
struct Row {
    int points;
    int protoAnnounce;
    std::size_t length;
    std::array<CardRank, 5> ranks;
    Deals deals = Deals::ALL;
};

// A row's position is its Kind number, so rows and enumerators must be reordered together. Squares
// of nines, tens, jacks and aces have two rows with one protocol code: four nines are worth 150
// with a trump suit and 100 without, both under code 3.
constexpr std::array<Row, AnnounceMeld::COUNT> MELD_TABLE{{
    {20, 22, 3, {SEVEN, EIGHT, NINE}},
    {20, 21, 3, {EIGHT, NINE, TEN}},
    {20, 20, 3, {NINE, TEN, JACK}},
    {20, 19, 3, {TEN, JACK, QUEEN}},
    {20, 18, 3, {JACK, QUEEN, KING}},
    {20, 17, 3, {QUEEN, KING, ACE}},
    {50, 16, 4, {SEVEN, EIGHT, NINE, TEN}},
    {50, 15, 4, {EIGHT, NINE, TEN, JACK}},
    {50, 14, 4, {NINE, TEN, JACK, QUEEN}},
    {50, 13, 4, {TEN, JACK, QUEEN, KING}},
    {50, 12, 4, {JACK, QUEEN, KING, ACE}},
    {100, 11, 5, {SEVEN, EIGHT, NINE, TEN, JACK}},
    {100, 10, 5, {EIGHT, NINE, TEN, JACK, QUEEN}},
    {100, 9, 5, {NINE, TEN, JACK, QUEEN, KING}},
    {100, 8, 5, {TEN, JACK, QUEEN, KING, ACE}},
    {100, 3, 4, {NINE, NINE, NINE, NINE}, Deals::WITHOUT_TRUMP_SUIT},
    {100, 2, 4, {JACK, JACK, JACK, JACK}, Deals::WITHOUT_TRUMP_SUIT},
    {100, 7, 4, {QUEEN, QUEEN, QUEEN, QUEEN}},
    {100, 6, 4, {KING, KING, KING, KING}},
    {100, 5, 4, {TEN, TEN, TEN, TEN}, Deals::WITH_TRUMP_SUIT},
    {100, 4, 4, {ACE, ACE, ACE, ACE}, Deals::WITH_TRUMP_SUIT},
    {150, 5, 4, {TEN, TEN, TEN, TEN}, Deals::WITHOUT_TRUMP_SUIT},
    {150, 3, 4, {NINE, NINE, NINE, NINE}, Deals::WITH_TRUMP_SUIT},
    {200, 4, 4, {ACE, ACE, ACE, ACE}, Deals::WITHOUT_TRUMP_SUIT},
    {200, 2, 4, {JACK, JACK, JACK, JACK}, Deals::WITH_TRUMP_SUIT},
}};

const Row& rowOf(AnnounceMeld meld) {
    return MELD_TABLE.at(meld.index());
}

bool countsInDeal(AnnounceMeld meld, std::optional<CardSuit> trumpSuit) {
    // A row is refused only if it is marked for the opposite sort of deal, so rows marked ALL pass
    // in both.
    return rowOf(meld).deals != (trumpSuit ? Deals::WITHOUT_TRUMP_SUIT : Deals::WITH_TRUMP_SUIT);
}

// Gives the whole run in ascending order, or an empty list if a single card is missing.
CardList getSequenceWithSameSuit(CardSuit suit, const CardList& playerCards, AnnounceMeld meld) {
    const auto isHeld = [&](CardRank rank) { return holds(playerCards, {rank, suit}); };
    CardList run;
    if (std::ranges::all_of(meld.cardRankList(), isHeld)) {
        for (const CardRank rank : meld.cardRankList()) {
            run.push_back({rank, suit});
        }
    }
    return run;
}

CardList getSequenceWithSameRank(AnnounceMeld meld, const CardList& playerCards) {
    // The ranks of a square are all the same, so the first one is enough; what varies is the suit.
    const CardRank rank = meld.cardRankList().front();
    const auto isHeld = [&](CardSuit suit) { return holds(playerCards, {rank, suit}); };
    CardList square;
    if (std::ranges::all_of(ALL_SUITS, isHeld)) {
        for (const CardSuit suit : ALL_SUITS) {
            square.push_back({rank, suit});
        }
    }
    return square;
}

// Both maps must name the same seats. The contest reads the strength from one and the partner's
// presence from the other, so a mismatch is thrown as an error before any comparison.
void checkMeldAndCardCollections(const MeldsBySeat& melds, const MeldCardsBySeat& cards) {
    for (const Seat seat : ALL_SEATS) {
        if (melds.contains(seat) && !cards.contains(seat)) {
            throw EngineError(
                "Map announceMelds possui uma posição que não consta em announceCards: " +
                std::to_string(seat.number()));
        }
        if (cards.contains(seat) && !melds.contains(seat)) {
            throw EngineError(
                "Map announceCards possui uma posição que não consta em announceMelds: " +
                std::to_string(seat.number()));
        }
    }
}

/// Melds are compared by length, then by top card, then by that card being a trump. Points do not
/// enter: a run of five beats any square. No meld at all is the weakest.
struct MeldStrength {
    // The defaulted comparison goes through the fields in the order they are declared, so moving a
    // field changes the rules of the game. A run of three to the king in trump beats one outside
    // it only because length and rank are equal.
    std::size_t length = 0;
    CardRank topRank = SEVEN;
    bool topIsTrump = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a comparison for a pointer.
    auto operator<=>(const MeldStrength&) const = default;
};

MeldStrength strengthOf(const CardList* announceCards, std::optional<CardSuit> trumpSuit) {
    if (announceCards != nullptr) {
        if (const auto top = HandEvaluator::getHighestOrdinalCard(*announceCards)) {
            // Without a trump suit the last field is false for everyone, so equal length and top
            // rank make a tie.
            return {announceCards->size(), top->rank, top->suit == trumpSuit};
        }
    }
    return {};
}

/// Two seats' melds, by the cards that form them; a seat that declared none has a null list.
std::strong_ordering compareMeldSequences(const CardList* firstAnnounceCards,
                                          const CardList* secondAnnounceCards,
                                          std::optional<CardSuit> trumpSuit) {
    return strengthOf(firstAnnounceCards, trumpSuit) <=> strengthOf(secondAnnounceCards, trumpSuit);
}

} // namespace

std::optional<AnnounceMeld> AnnounceMeld::getAnnounceMeldByIndex(int meldIndex) {
    // The check keeps the cast within 0 to 24, where each number has a row in the table.
    if (meldIndex < 0 || meldIndex >= COUNT) {
        return std::nullopt;
    }
    return static_cast<Kind>(meldIndex);
}

int AnnounceMeld::points() const {
    return rowOf(*this).points;
}

bool AnnounceMeld::sequenceWithSameSuit() const {
    // Relies on all runs coming before all squares in Kind, with this one as the last run.
    return _kind <= SEQUENCE_OF_FIVE_ACE;
}

int AnnounceMeld::protoAnnounce() const {
    return rowOf(*this).protoAnnounce;
}

std::span<const CardRank> AnnounceMeld::cardRankList() const {
    const Row& row = rowOf(*this);
    // The view points into the constant table, so it stays valid after the call.
    return std::span(row.ranks).first(row.length);
}

std::optional<AnnounceMeld> AnnounceMeld::getAvailableMeld(const CardList& playerCards,
                                                           std::optional<CardSuit> trumpSuit) {
    // The hand must be complete: once a card has been played from it, this throws.
    if (playerCards.size() != HAND_SIZE) {
        throw EngineError("Parametro 'playerCards' nao possui as 8 cartas do player.");
    }
    // The first hit is the best meld, so a run of five is found before the runs of four inside it.
    // The index is signed so that the loop can end below 0.
    for (int index = COUNT - 1; index >= 0; --index) {
        const AnnounceMeld meld = static_cast<Kind>(index);
        // The deal must be checked here, as getCardsFromMeld looks at the cards alone. Four jacks
        // without a trump suit are refused at row 24 and found at row 16.
        if (countsInDeal(meld, trumpSuit) &&
            !getCardsFromMeld(playerCards, meld, trumpSuit).empty()) {
            return meld;
        }
    }
    return std::nullopt;
}

CardList AnnounceMeld::getCardsFromMeld(const CardList& playerCards, AnnounceMeld meld,
                                        std::optional<CardSuit> trumpSuit) {
    if (!meld.sequenceWithSameSuit()) {
        return getSequenceWithSameRank(meld, playerCards);
    }
    CardList best;
    for (const CardSuit suit : ALL_SUITS) {
        CardList run = getSequenceWithSameSuit(suit, playerCards, meld);
        // The first suit that has the run is kept, and only the trump suit may replace it. That
        // matters later, when a trump top card breaks a tie.
        if (!run.empty() && (best.empty() || suit == trumpSuit)) {
            best = std::move(run);
        }
    }
    return best;
}

std::vector<Seat> AnnounceMeld::getWinnerFromExistingMelds(const MeldsBySeat& announceMelds,
                                                           const MeldCardsBySeat& announceCards,
                                                           std::optional<CardSuit> trumpSuit) {
    checkMeldAndCardCollections(announceMelds, announceCards);
    const auto compare = [&](Seat first, Seat second) {
        const auto cardsOf = [&](Seat seat) {
            const auto cards = announceCards.find(seat);
            // A seat that declared nothing gives a null pointer, which compares as the weakest
            // meld.
            return cards != announceCards.end() ? &cards->second : nullptr;
        };
        return compareMeldSequences(cardsOf(first), cardsOf(second), trumpSuit);
    };
    const auto leaderOf = [&](Seat team) {
        // The partner leads only if strictly stronger. On a tie, or when neither has a meld, the
        // team's own seat leads.
        return std::is_gt(compare(team.getPartnerPos(), team)) ? team.getPartnerPos() : team;
    };
    const std::array leaders{leaderOf(TEAM_0), leaderOf(TEAM_1)};
    const std::array seconds{leaders[0].getPartnerPos(), leaders[1].getPartnerPos()};

    // Each team's better meld speaks first, and the others break a tie. The team that wins scores
    // both of its melds.
    for (const auto& [ours, theirs] : {leaders, seconds}) {
        // The second pair is reached only on a tie between the leaders. If both lead with a plain
        // run to the king, and one partner has a run to the nine while the other has none, the
        // team with that run wins.
        if (const auto order = compare(ours, theirs); std::is_neq(order)) {
            const Seat winner = std::is_gt(order) ? ours : theirs;
            // The winner surely has a meld, since it beat another strength, but its partner may
            // have declared none and must then be left out.
            if (announceMelds.contains(winner.getPartnerPos())) {
                return {winner, winner.getPartnerPos()};
            }
            return {winner};
        }
    }
    // Every comparison was a tie, as when nobody declared a meld.
    return {};
}

} // namespace gameState
