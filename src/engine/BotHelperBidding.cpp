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
              return side != suit && holds(hand, {CardRank::ACE, side}) &&
                     holds(hand, {CardRank::TEN, side});
          })) {}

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
    return holding.trumps >= 4 ||
           (holding.jack && holding.trumps >= 3 && points >= POINTS_TO_TAKE_WITH_THREE_TRUMPS);
}

bool verifyTrumpCardConditions(CardList playerCards, Card trumpCard) {
    playerCards.push_back(trumpCard);
    return isWorthTaking(playerCards, trumpCard.suit, 0);
}

/// In the second round the turned card adds its plain points, whatever its suit.
std::optional<CardSuit> verifyTrumpSuitConditions(const CardList& playerCards, Card trumpCard) {
    for (const CardSuit suit : ALL_SUITS) {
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

struct SuitFinder {
    int value;
    bool (*accepts)(const Holding&);
};

/// What a hand needs for each opening bid, from capot downwards.
// clang-format off
constexpr std::array<SuitFinder, 8> SUIT_FINDERS{{
    {250, [](const Holding& h) { return h.trumps >= 8; }},
    {140, [](const Holding& h) { return h.jack && h.nine && h.aces() >= 4; }},
    {130, [](const Holding& h) { return h.trumps >= 7 && h.sideAces >= 1; }},
    {120, [](const Holding& h) { return (h.trumps >= 6 && h.sideAces >= 2)
                                     || h.trumps >= 7
                                     || (h.jack && h.nine && h.ace && h.sideAces >= 2
                                         && h.sidePair); }},
    {110, [](const Holding& h) { return (h.jack && h.trumps >= 4 && h.sideAces >= 1)
                                     || (h.trumps >= 6 && h.sideAces >= 1)
                                     || (h.jack && h.nine && h.ace && h.sidePair); }},
    {100, [](const Holding& h) { return (h.jack && h.nine && h.ace && h.sideAces >= 1)
                                     || (h.jack && h.trumps >= 5 && h.sideAces >= 1)
                                     || (h.trumps >= 5 && h.sideAces >= 2)
                                     || h.trumps >= 6
                                     || (h.jack && h.nine && h.trumps >= 3 && h.sidePair); }},
    {90,  [](const Holding& h) { return (h.jack && h.nine && h.trumps >= 3 && h.sideAces >= 1)
                                     || (h.trumps >= 5 && h.sideAces >= 1); }},
    {80,  [](const Holding& h) { return (h.jack && h.nine && h.sideAces >= 2)
                                     || (h.jack && h.trumps >= 4 && h.sideAces >= 1)
                                     || h.trumps >= 5; }},
}};
// clang-format on

/// What each meld adds to a bid, by its index. This is not what the meld scores.
// clang-format off
constexpr std::array<int, AnnounceMeld::COUNT> CONTRACT_ANNOUNCE_MELD_POINTS{
    20, 20, 20, 20, 20, 20, // runs of three
    30, 30, 30, 30, 30,     // runs of four
    0, 0, 0, 0,             // runs of five
    0, 0,                   // nines and jacks without a trump suit
    70, 70, 70, 70,         // queens, kings, tens, aces
    0, 110,                 // tens without a trump suit, nines
    0, 150,                 // aces without a trump suit, jacks
};
// clang-format on

constexpr int BELOTE_BID_BONUS = 10;

/// A belote counts only in a hand that has no meld.
int getContractPointsFromMeld(const CardList& hand, CardSuit suit) {
    if (const auto meld = AnnounceMeld::getAvailableMeld(hand, suit)) {
        return CONTRACT_ANNOUNCE_MELD_POINTS.at(meld->index());
    }
    const bool belote = holds(hand, {CardRank::KING, suit}) && holds(hand, {CardRank::QUEEN, suit});
    return belote ? BELOTE_BID_BONUS : 0;
}

std::optional<Bid> findOpening(const CardList& hand) {
    for (const SuitFinder& finder : SUIT_FINDERS) {
        for (const CardSuit suit : ALL_SUITS) {
            if (finder.accepts(Holding(hand, suit))) {
                return Bid{finder.value + getContractPointsFromMeld(hand, suit), suit};
            }
        }
    }
    return std::nullopt;
}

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
    return Bid{value + *step + getContractPointsFromMeld(hand, suit), suit};
}

/// Once its partner has bid, a seat only supports that suit; all trump and no trump never.
std::optional<Bid> findBid(const CardList& hand, Seat seat, const MatchConfiguration& config) {
    if (config.coinchePlayerPos || config.getLastContractValueFromPlayer(seat)) {
        return std::nullopt;
    }
    const auto partnerValue = config.getLastContractValueFromPlayer(seat.partner());
    if (!config.contractValue || !partnerValue) {
        return findOpening(hand);
    }
    const auto partnerSuit = config.getLastContractTrumpSuitFromPlayer(seat.partner());
    return partnerSuit ? findSupport(hand, {*partnerValue, *partnerSuit}) : std::nullopt;
}

} // namespace

bool shouldChooseTrumpCard(const Match& match) {
    return match.currentRound == RoundType::CHOOSING_TRUMP &&
           verifyTrumpCardConditions(match.actingPlayer().cards, match.getTrumpCard().value());
}

std::optional<CardSuit> shouldChooseTrumpSuit(const Match& match) {
    if (match.currentRound != RoundType::CHOOSING_TRUMP_SUIT) {
        return std::nullopt;
    }
    return verifyTrumpSuitConditions(match.actingPlayer().cards, match.getTrumpCard().value());
}

bool chooseContract(const GamePlayer& gamePlayer, Match& match) {
    const MatchConfiguration& config = match.matchConfiguration;
    const auto bid = findBid(gamePlayer.originalCards, match.actionPos, config);
    if (!bid || !MatchHelper::isContractValueValid(bid->value, config.contractValue)) {
        return false;
    }
    MatchHelper::updateContract({.contractValue = bid->value, .trumpSuit = bid->suit}, match);
    return true;
}

} // namespace gameState::BotHelper
