/*
 * Drives a deal from the shuffle to the closing of its score, changing the match in place. The
 * current phase decides what is allowed: tricks are stored and looked up by it, and leaving one
 * hands the lead to its winner. For that, a full trick has to go through `updateMatchScore` before
 * `moveToNextRound`. Once the last trick is recorded, `updateMatchScoreAndHistory` adds the result
 * to the totals that `closeDeal` compares with the target. The played pile and the old deck
 * survive until the next deal, which chooses from them how to prepare the cards.
 */
#include "engine/MatchHelper.h"

#include "engine/CardDeckHelper.h"
#include "engine/MatchScoreHelper.h"

#include <utility>

namespace gameState::MatchHelper {
namespace {

// Lives as long as the program, so the getters below can return a reference to it when there is no
// trick.
const Trick NO_TRICK;

void requireGameConfiguration(const Match& match) {
    if (!match.beloteMatchConfiguration) {
        throw EngineError("Não foi criada a configuração geral das partidas (targetScore, "
                          "classico, contree, ...).");
    }
}

/// As at a real table, the cards of a deal played to its end are only cut, never shuffled.
CardList prepareDeck(platform::RandomSource& random, const Match& match) {
    // The pile is short before the first deal and after one broken off midway; a new random deck
    // is then made.
    if (match.newDeck.size() != DECK_SIZE) {
        return CardDeckHelper::getRandomDeck(random);
    }
    return match.deck.empty() ? CardDeckHelper::shuffle(match.newDeck, random)
                              : CardDeckHelper::cutDeck(match.newDeck, random);
}

RoundType getNextRound(const Match& match) {
    using enum RoundType;
    switch (match.currentRound) {
    case WAITING:
        return match.isVariant(BeloteVariant::COINCHE) ? CHOOSING_CONTRACT_COINCHE : CHOOSING_TRUMP;
    // Named here because a taken trump leads straight to the tricks. The default case relies on
    // the other phases being declared in playing order.
    case CHOOSING_TRUMP_SUIT: return ROUND_1;
    case END_BELOTE_MATCH:
    case CANCELED_BELOTE_MATCH: return END_BELOTE_MATCH;
    default: return static_cast<RoundType>(static_cast<int>(match.currentRound) + 1);
    }
}

void giveLeadToTrickWinner(Match& match) {
    // The winner comes from the score, not from the table, so a full trick that was never recorded
    // is refused as well.
    const auto winner = match.matchScore.getWinnerPosFromRound(match.currentRound);
    if (!isTrickComplete(match) || !winner) {
        throw EngineError("Não é possível mudar de round sem as 4 cartas na mesa");
    }
    match.actionPos = match.refPos = *winner;
}

bool hasReachedTarget(const Match& match) {
    requireGameConfiguration(match);
    const Scores& totals = match.matchHistory.accumulatedScoreByPosition;
    // Each seat holds its team's total, so one seat per team is enough. Reaching the target
    // exactly counts.
    return std::max(totals[TEAM_0], totals[TEAM_1]) >= match.beloteMatchConfiguration->targetScore;
}

} // namespace

void resetMatchState(Match& match) {
    match.currentRound = RoundType::WAITING;
    for (auto& player : match.seatList.mainSeatList.values) {
        if (player) {
            player->removeAllCards();
        }
    }
    match.passedCount = 0;
    match.tableCards = {};
    match.matchConfiguration = {};
    match.matchScore = {};
}

void deal(platform::RandomSource& random, Match& match) {
    // The deal passes to the next seat; the first dealer of a game is drawn at random.
    const Seat dealer = match.dealerPos ? match.dealerPos->next() : Seat(random.below(Seat::COUNT));
    // The deck is prepared before `dealFrom` runs, because that call overwrites the old deck and
    // empties the pile read here.
    dealFrom(dealer, prepareDeck(random, match), match);
}

void dealFrom(Seat dealer, CardList deck, Match& match) {
    resetMatchState(match);
    requireGameConfiguration(match);
    // The reset has put the phase back to WAITING, so this step opens the bidding and asks for no
    // trick winner.
    moveToNextRound(match);
    match.dealerPos = dealer;
    resetActionPos(match);
    match.deck = std::move(deck);
    // `playCard` appends to this pile. Cards left from the last deal would push it past a full
    // deck, and the next deal could not reuse it.
    match.newDeck.clear();
    CardDeckHelper::distributeCards(match);
}

void moveToNextRound(Match& match) {
    if (isForPlayCards(match.currentRound)) {
        // Must come before the phase changes, since the winner is looked up under the current one.
        giveLeadToTrickWinner(match);
    }
    match.currentRound = getNextRound(match);
}

void resetActionPos(Match& match) {
    // Throws when no dealer is set. Both seats start equal, and `isBiddingOver` relies on `refPos`
    // staying put while `actionPos` moves.
    match.actionPos = match.refPos = match.dealerPos.value().next();
    match.passedCount = 0;
}

void moveActionPosToNextPlayer(Match& match) {
    match.actionPos = match.actionPos.next();
}

std::optional<AnnounceMeld> getAvailableMeld(const Match& match) {
    return AnnounceMeld::getAvailableMeld(match.actingPlayer().originalCards,
                                          match.matchConfiguration.trumpSuit());
}

void declareMeld(AnnounceMeld meld, Match& match) {
    // An empty result, when the seat does not hold the meld, is refused by `addAnnounceMeld`.
    CardList cards = AnnounceMeld::getCardsFromMeld(match.actingPlayer().originalCards, meld,
                                                    match.matchConfiguration.trumpSuit());
    MatchScoreHelper::addAnnounceMeld(meld, std::move(cards), match.actionPos, match);
}

void playCard(Card card, Match& match) {
    // Looked up first, so that outside the tricks this throws before the card leaves the hand.
    Trick& trick = match.tableCards[match.currentRound];
    match.actingPlayer().playCard(card);
    match.cardPositions[card.index()] = match.actionPos;
    trick.push_back({card, match.actionPos});
    match.newDeck.push_back(card);
}

std::optional<BeloteMeld> announceBelote(Card playedCard, Match& match) {
    // In all trump, the king and queen of any suit make a belote.
    const MatchConfiguration& config = match.matchConfiguration;
    const auto trumpSuit = config.allCardsTrump() ? playedCard.suit : config.trumpSuit();
    const auto meld = BeloteMeld::getMeld(playedCard, trumpSuit, match.actingPlayer());
    // One of the two announcements is recorded, so the pair counts once. The turn must not have
    // moved yet, as the seat is taken from it.
    if (meld == BeloteMeld::BELOTE) {
        match.matchScore.beloteMelds.push_back(match.actionPos);
    }
    return meld;
}

const Trick& getTableCardsFromCurrentRound(const Match& match) {
    return isForPlayCards(match.currentRound) ? match.tableCards[match.currentRound] : NO_TRICK;
}

const Trick& getTableCardsFromLastRound(const Match& match) {
    if (match.currentRound <= RoundType::ROUND_1) {
        return NO_TRICK;
    }
    // In ROUND_3 this is the trick of ROUND_2. Phases after the tricks are capped at ROUND_8,
    // because `TableCards` throws for anything later.
    return match.tableCards[std::min(match.getLastRound().value(), RoundType::ROUND_8)];
}

bool isTrickComplete(const Match& match) {
    return getTableCardsFromCurrentRound(match).size() == Seat::COUNT;
}

void updateMatchScore(Match& match) {
    if (isTrickComplete(match)) {
        // A second call for the same full trick throws, because `updateWith` refuses a round that
        // it already holds.
        MatchScoreHelper::updateWith(match.currentRound, getTableCardsFromCurrentRound(match),
                                     match);
    }
}

void updateMatchScoreAndHistory(Match& match) {
    // Set before filing, since the history stores a copy of the score and the next deal reads the
    // bonus from that copy.
    MatchScoreHelper::checkAndAddDrawBonusForNextMatch(match);
    match.matchHistory.addMatchConfigurationAndMatchScore(match);
}

void closeDeal(bool canceled, Match& match) {
    if (hasReachedTarget(match)) {
        match.currentRound = RoundType::END_BELOTE_MATCH;
        return;
    }
    // The dealer is kept, so the next deal moves on to the following seat even after a cancelled
    // one.
    match.currentRound = RoundType::WAITING;
    if (canceled) {
        // A pile without a deck is shuffled, not cut.
        match.newDeck = std::exchange(match.deck, {});
    }
}

} // namespace gameState::MatchHelper
