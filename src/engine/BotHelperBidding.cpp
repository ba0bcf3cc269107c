// When a computer player takes trump, and what it bids in the Coinche auction.
#include "engine/BotHelper.h"
#include "engine/HandEvaluator.h"
#include "engine/MatchHelper.h"

namespace gameState::BotHelper {
namespace {

/// A hand, seen with one suit as trump.
struct Holding {
    Holding(const CardList& hand, CardSuit suit)
        : trumps(HandEvaluator::countCardSuit(hand, suit)),
          jack(holds(hand, {CardRank::JACK, suit})), nine(holds(hand, {CardRank::NINE, suit})),
          ace(holds(hand, {CardRank::ACE, suit})),
          sideAces(HandEvaluator::countCardRankExcludingSuit(hand, CardRank::ACE, suit)),
          sidePair(std::ranges::any_of(ALL_SUITS, [&](CardSuit side) {
              // Both cards must be in the same side suit: the ace of one and the ten of another do
              // not make a pair.
              return side != suit && holds(hand, {CardRank::ACE, side}) &&
                     holds(hand, {CardRank::TEN, side});
          })) {}

    // Counts the trump ace too, unlike sideAces, so 4 means every ace in the pack.
    [[nodiscard]] int aces() const { return sideAces + (ace ? 1 : 0); }

    int trumps;
    bool jack;
    bool nine;
    bool ace;
    int sideAces;
    /// The ace and the ten of one other suit.
    bool sidePair;
};

// The classic variants

constexpr int POINTS_TO_TAKE_WITH_THREE_TRUMPS = 35;

/// Four trumps are enough, and so are three good ones with the jack.
bool isWorthTaking(const CardList& hand, CardSuit suit, int extraPoints) {
    int points = extraPoints;
    for (const Card trump : HandEvaluator::getPlayerCardsWithSuit(hand, suit)) {
        points += trump.trumpPoints();
    }
    const Holding holding(hand, suit);
    // Four trumps pass whatever their points and even without the jack. With three, at the usual
    // values of 20 for the jack and 14 for the nine, jack, nine and seven make 34 and fall one
    // short unless extraPoints makes up the rest.
    return holding.trumps >= 4 ||
           (holding.jack && holding.trumps >= 3 && points >= POINTS_TO_TAKE_WITH_THREE_TRUMPS);
}

// The hand is taken by value because the turned card is added to it, as if already picked up; the
// player's own hand must not change. Three cards of that suit in hand therefore make the four that
// are enough.
bool verifyTrumpCardConditions(CardList playerCards, Card trumpCard) {
    playerCards.push_back(trumpCard);
    return isWorthTaking(playerCards, trumpCard.suit, 0);
}

/// In the second round the turned card adds its plain points, whatever its suit.
std::optional<CardSuit> verifyTrumpSuitConditions(const CardList& playerCards, Card trumpCard) {
    for (const CardSuit suit : ALL_SUITS) {
        // The first suit that passes is named, even if a later one is stronger.
        if (isWorthTaking(playerCards, suit, trumpCard.points())) {
            return suit;
        }
    }
    return std::nullopt;
}

// Coinche

struct Bid {
    int value;
    CardSuit suit;
};

/// The first suit, in their order, that makes the hand worth a bid.
template <class Accepts>
std::optional<CardSuit> getChosenSuit(const CardList& playerCards, Accepts accepts) {
    for (const CardSuit suit : ALL_SUITS) {
        if (accepts(Holding(playerCards, suit))) {
            return suit;
        }
    }
    return std::nullopt;
}

// What a hand needs for each opening bid. Any one of a finder's clauses is enough.
// clang-format off
std::optional<CardSuit> getChosenSuitForCapotContract(const CardList& playerCards) {
    // Eight trumps are the whole hand.
    return getChosenSuit(playerCards, [](const Holding& h) { return h.trumps >= 8; });
}

std::optional<CardSuit> getChosenSuitFor140PointsContract(const CardList& playerCards) {
    return getChosenSuit(playerCards, [](const Holding& h) {
        // All four aces are needed, so the trump ace is among them and joins the jack and the
        // nine.
        return h.jack && h.nine && h.aces() >= 4; });
}

std::optional<CardSuit> getChosenSuitFor130PointsContract(const CardList& playerCards) {
    return getChosenSuit(playerCards, [](const Holding& h) {
        // In a hand of eight this leaves one shape: seven trumps and a side ace.
        return h.trumps >= 7 && h.sideAces >= 1; });
}

std::optional<CardSuit> getChosenSuitFor120PointsContract(const CardList& playerCards) {
    return getChosenSuit(playerCards, [](const Holding& h) {
        // Seven trumps with no side ace end up here, as the finder for 130 has already refused
        // them. The last clause takes six named cards: jack, nine and ace of trump, two side aces
        // and the ten of one of them.
        return (h.trumps >= 6 && h.sideAces >= 2)
            || h.trumps >= 7
            || (h.jack && h.nine && h.ace && h.sideAces >= 2 && h.sidePair); });
}

std::optional<CardSuit> getChosenSuitFor110PointsContract(const CardList& playerCards) {
    return getChosenSuit(playerCards, [](const Holding& h) {
        // The side pair already brings an ace, so the last clause does not ask for one separately.
        return (h.jack && h.trumps >= 4 && h.sideAces >= 1)
            || (h.trumps >= 6 && h.sideAces >= 1)
            || (h.jack && h.nine && h.ace && h.sidePair); });
}

std::optional<CardSuit> getChosenSuitFor100PointsContract(const CardList& playerCards) {
    return getChosenSuit(playerCards, [](const Holding& h) {
        // The last clause is a weaker form of the one for 110: any third trump may stand in for
        // the trump ace.
        return (h.jack && h.nine && h.ace && h.sideAces >= 1)
            || (h.jack && h.trumps >= 5 && h.sideAces >= 1)
            || (h.trumps >= 5 && h.sideAces >= 2)
            || h.trumps >= 6
            || (h.jack && h.nine && h.trumps >= 3 && h.sidePair); });
}

std::optional<CardSuit> getChosenSuitFor90PointsContract(const CardList& playerCards) {
    return getChosenSuit(playerCards, [](const Holding& h) {
        // Without the jack and the nine together, five trumps and a side ace still reach this bid.
        return (h.jack && h.nine && h.trumps >= 3 && h.sideAces >= 1)
            || (h.trumps >= 5 && h.sideAces >= 1); });
}

std::optional<CardSuit> getChosenSuitFor80PointsContract(const CardList& playerCards) {
    return getChosenSuit(playerCards, [](const Holding& h) {
        // Jack and nine need no third trump here if there are two side aces, and five trumps need
        // no ace at all.
        return (h.jack && h.nine && h.sideAces >= 2)
            || (h.jack && h.trumps >= 4 && h.sideAces >= 1)
            || h.trumps >= 5; });
}
// clang-format on

struct SuitFinder {
    // The bid before the meld's points are added.
    int value;
    std::optional<CardSuit> (*getChosenSuit)(const CardList&);
};

/// The finders in the order they are tried, from capot downwards, with the bid each opens.
constexpr std::array<SuitFinder, 8> SUIT_FINDERS{{
    {250, getChosenSuitForCapotContract},
    {140, getChosenSuitFor140PointsContract},
    {130, getChosenSuitFor130PointsContract},
    {120, getChosenSuitFor120PointsContract},
    {110, getChosenSuitFor110PointsContract},
    {100, getChosenSuitFor100PointsContract},
    {90, getChosenSuitFor90PointsContract},
    {80, getChosenSuitFor80PointsContract},
}};

/// What a meld adds to a bid. This is not what the meld scores; a meld that adds nothing has 0.
struct ContractAnnounceMeldPoints {
    // Not used by the lookup, which goes by position; it lets the compiler check that each row
    // stands in its place.
    AnnounceMeld::Kind index;
    int points;

    [[nodiscard]] static const ContractAnnounceMeldPoints&
    getAnnounceMeldByIndex(AnnounceMeld meld);
};

// clang-format off
constexpr std::array<ContractAnnounceMeldPoints, AnnounceMeld::COUNT> CONTRACT_ANNOUNCE_MELD_POINTS{{
    {AnnounceMeld::SEQUENCE_OF_THREE_NINE, 20},
    {AnnounceMeld::SEQUENCE_OF_THREE_TEN, 20},
    {AnnounceMeld::SEQUENCE_OF_THREE_JACK, 20},
    {AnnounceMeld::SEQUENCE_OF_THREE_QUEEN, 20},
    {AnnounceMeld::SEQUENCE_OF_THREE_KING, 20},
    {AnnounceMeld::SEQUENCE_OF_THREE_ACE, 20},
    {AnnounceMeld::SEQUENCE_OF_FOUR_TEN, 30},
    {AnnounceMeld::SEQUENCE_OF_FOUR_JACK, 30},
    {AnnounceMeld::SEQUENCE_OF_FOUR_QUEEN, 30},
    {AnnounceMeld::SEQUENCE_OF_FOUR_KING, 30},
    {AnnounceMeld::SEQUENCE_OF_FOUR_ACE, 30},
    {AnnounceMeld::SEQUENCE_OF_FIVE_JACK, 0},
    {AnnounceMeld::SEQUENCE_OF_FIVE_QUEEN, 0},
    {AnnounceMeld::SEQUENCE_OF_FIVE_KING, 0},
    {AnnounceMeld::SEQUENCE_OF_FIVE_ACE, 0},
    {AnnounceMeld::SQUARE_OF_NINES_NO_TRUMP, 0},
    {AnnounceMeld::SQUARE_OF_JACKS_NO_TRUMP, 0},
    {AnnounceMeld::SQUARE_OF_QUEENS, 70},
    {AnnounceMeld::SQUARE_OF_KINGS, 70},
    {AnnounceMeld::SQUARE_OF_TENS, 70},
    {AnnounceMeld::SQUARE_OF_ACES, 70},
    {AnnounceMeld::SQUARE_OF_TENS_NO_TRUMP, 0},
    {AnnounceMeld::SQUARE_OF_NINES, 110},
    {AnnounceMeld::SQUARE_OF_ACES_NO_TRUMP, 0},
    {AnnounceMeld::SQUARE_OF_JACKS, 150},
}};
// clang-format on

static_assert(
    [] {
        for (int row = 0; row < AnnounceMeld::COUNT; ++row) {
            // A row out of order, or one left out, fails the build instead of giving a meld
            // another meld's points.
            if (CONTRACT_ANNOUNCE_MELD_POINTS.at(row).index != row) {
                return false;
            }
        }
        return true;
    }(),
    "the rows are in the order of the melds");

const ContractAnnounceMeldPoints&
ContractAnnounceMeldPoints::getAnnounceMeldByIndex(AnnounceMeld meld) {
    return CONTRACT_ANNOUNCE_MELD_POINTS.at(meld.index());
}

constexpr int BELOTE_BID_BONUS = 10;

/// A belote counts only in a hand that has no meld.
int getContractPointsFromMeld(const CardList& hand, CardSuit suit) {
    // A suit is passed each time, so the squares marked NO_TRUMP cannot come back here. The hand
    // must have eight cards, or getAvailableMeld throws. A meld worth 0 also returns at once: a
    // run of five to the king hides the belote inside it.
    if (const auto meld = AnnounceMeld::getAvailableMeld(hand, suit)) {
        return ContractAnnounceMeldPoints::getAnnounceMeldByIndex(*meld).points;
    }
    const bool belote = holds(hand, {CardRank::KING, suit}) && holds(hand, {CardRank::QUEEN, suit});
    return belote ? BELOTE_BID_BONUS : 0;
}

// The highest finder that accepts some suit decides, and the meld is added afterwards without
// trying the lower ones. A hand accepted at 90 whose best meld is a run of three opens at 110.
std::optional<Bid> findOpening(const CardList& hand) {
    for (const SuitFinder& finder : SUIT_FINDERS) {
        if (const auto suit = finder.getChosenSuit(hand)) {
            return Bid{finder.value + getContractPointsFromMeld(hand, *suit), *suit};
        }
    }
    return std::nullopt;
}

// The tests go from the strongest support down, and the first that holds wins. The count of aces
// includes the trump ace: jack, trump ace and a side ace give 30, jack and trump ace alone give
// 20, and the jack with no ace gives 10. The number of trumps plays no part. No result means a
// pass.
std::optional<int> getSupportStep(const Holding& holding) {
    if (holding.jack && holding.ace && holding.aces() >= 2) {
        return 30;
    }
    if ((holding.jack && holding.aces() >= 1) || (holding.ace && holding.aces() >= 3)) {
        return 20;
    }
    if (holding.jack || (holding.ace && holding.aces() >= 2)) {
        return 10;
    }
    return std::nullopt;
}

std::optional<Bid> findSupport(const CardList& hand, Bid partnerBid) {
    const auto [value, suit] = partnerBid;
    const auto step = getSupportStep(Holding(hand, suit));
    if (!step) {
        return std::nullopt;
    }
    // Builds on the partner's value, not on the highest bid at the table. Over a partner's 90,
    // jack, queen and king of the suit with one side ace give 20 for support and 20 for the run,
    // so 130, if that run is the best meld.
    return Bid{value + *step + getContractPointsFromMeld(hand, suit), suit};
}

/// Once its partner has bid, a seat only supports that suit; all trump and no trump never.
std::optional<Bid> findBid(const CardList& hand, Seat seat, const MatchConfiguration& config) {
    // A double ends the bidding for a computer player, and so does a bid of its own, which is what
    // limits it to one in a deal.
    if (config.coinchePlayerPos || config.getLastContractValueFromPlayer(seat)) {
        return std::nullopt;
    }
    const auto partnerValue = config.getLastContractValueFromPlayer(seat.getPartnerPos());
    // A bid by the opponents alone does not prevent an opening. Whether the opening is high enough
    // is left to chooseContract.
    if (!config.contractValue || !partnerValue) {
        return findOpening(hand);
    }
    const auto partnerSuit = config.getLastContractTrumpSuitFromPlayer(seat.getPartnerPos());
    return partnerSuit ? findSupport(hand, {*partnerValue, *partnerSuit}) : std::nullopt;
}

} // namespace

bool shouldChooseTrumpCard(const Match& match) {
    // The round is tested first because value() throws if there is no turned card.
    return match.currentRound == RoundType::CHOOSING_TRUMP &&
           verifyTrumpCardConditions(match.actingPlayer().cards, match.getTrumpCard().value());
}

std::optional<CardSuit> shouldChooseTrumpSuit(const Match& match) {
    if (match.currentRound != RoundType::CHOOSING_TRUMP_SUIT) {
        return std::nullopt;
    }
    return verifyTrumpSuitConditions(match.actingPlayer().cards, match.getTrumpCard().value());
}

// The player passed in must be the one at actionPos: the cards come from the first, the bidding
// history from the second.
bool chooseContract(const GamePlayer& gamePlayer, Match& match) {
    const MatchConfiguration& config = match.matchConfiguration;
    // The original hand is used because the search for melds needs all eight cards.
    const auto bid = findBid(gamePlayer.originalCards, match.actionPos, config);
    // A bid that the current contract rules out is dropped, not raised to fit. Returning false
    // leaves the match untouched, so passing the turn is up to the caller.
    if (!bid || !MatchHelper::isContractValueValid(bid->value, config.contractValue)) {
        return false;
    }
    MatchHelper::updateContract({.contractValue = bid->value, .trumpSuit = bid->suit}, match);
    return true;
}

} // namespace gameState::BotHelper
