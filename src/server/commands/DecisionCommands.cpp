/*
 * Carries out bids, contract calls, passes, played cards and melds, for the player and for
 * computer players alike. Where a command has two entry points, they differ in where the decision
 * comes from and then meet in a private method that changes the match through the engine, responds
 * and raises the next step. Passing has a single entry for both. A decision that comes in the
 * wrong round is dropped silently, except for a pass, which throws.
 */
#include "server/commands/DecisionCommands.h"

#include "engine/BotHelper.h"
#include "engine/DealSequence.h"
#include "engine/HandEvaluator.h"
#include "engine/MatchHelper.h"
#include "server/BeloteProtocolHelper.h"

namespace belote {
namespace {

using namespace gameState;
using namespace BeloteProtocolHelper;

// Translates the request into the engine's terms. A bid off the ladder throws here, before the
// match has been touched. An empty optional compares as less than zero, so a call without a bid
// value skips the ladder check, as does a value of zero.
ContractCall readCall(const protocol::ChooseContractRequest& request) {
    ContractCall call{.allCardsTrump = request.allcardsastrump(),
                      .noCardsTrump = request.allcardsnontrump(),
                      .coinche = request.contre(),
                      .surcoinche = request.surcontre()};
    if (request.has_contractvalue()) {
        call.contractValue = request.contractvalue();
    }
    // The engine lets any opening bid stand; the player bids from the ladder only.
    if (call.contractValue > 0 && !MatchHelper::isOnBidLadder(*call.contractValue)) {
        throw EngineError("Valor de contrato fora da escala: " +
                          std::to_string(*call.contractValue));
    }
    if (request.has_trumpsuit()) {
        call.trumpSuit = CardDeck::getSuit(request.trumpsuit());
    }
    return call;
}

/// None when the message lacks a suit or a rank, which would otherwise read as the seven of hearts.
std::optional<Card> readCard(const protocol::Card& message) {
    const auto rank = getCardRankByValue(message.rank());
    const auto suit = getCardSuitByValue(message.suit());
    if (!message.has_rank() || !message.has_suit() || !rank || !suit) {
        return std::nullopt;
    }
    return Card{*rank, *suit};
}

/// Melds of the same length have to be shown to be told apart.
bool hasRivalOfSameLength(AnnounceMeld meld, const MeldsBySeat& declared) {
    // The meld is itself among those declared, so it counts once on its own and only a count above
    // one means a rival. With lengths 3, 3 and 4, each meld of 3 counts two and has a rival; the
    // meld of 4 counts one and has none.
    return std::ranges::count_if(declared, [&](const auto& entry) {
               return entry.second.cardRankList().size() == meld.cardRankList().size();
           }) > 1;
}

} // namespace

void ChooseTrumpCommand::chooseTrump() {
    if (!isForChoosingTrump(match().currentRound)) {
        return;
    }
    // The turned card is weighed first, and a suit only when that card is not wanted. If neither
    // is, the pass goes through PASS_TURN and so follows the same path as the player's.
    if (BotHelper::shouldChooseTrumpCard(match())) {
        take(std::nullopt);
    } else if (const auto suit = BotHelper::shouldChooseTrumpSuit(match())) {
        take(suit);
    } else {
        raise(LocalServerEvent::PASS_TURN);
    }
}

// In the first trump round only the turned card can be taken, so a suit in the request is ignored.
// The suit is read only in CHOOSING_TRUMP_SUIT.
void ChooseTrumpCommand::chooseTrump(const Envelope& data) {
    if (match().currentRound == RoundType::CHOOSING_TRUMP) {
        take(std::nullopt);
    } else if (match().currentRound == RoundType::CHOOSING_TRUMP_SUIT) {
        take(CardDeck::getSuit(data.choosetrumprequest().cardsuit()));
    }
}

void ChooseTrumpCommand::take(std::optional<CardSuit> suit) {
    DealSequence::takeTrump(suit, match());
    respond(NAME, createChooseTrumpSuitResponse(createProtoGameStateMap(match())));
    raise(LocalServerEvent::CHANGE_ROUND);
}

void PassTurnCommand::pass() {
    if (!isForChoosingTrump(match().currentRound) && !isForChoosingContract(match().currentRound)) {
        throw EngineError(
            "Player tentou passar fora dos rounds CHOOSING_TRUMP e CHOOSING_TRUMP_SUIT.");
    }
    // Saved first, because the response must name the seat that passed and the engine may move
    // actionPos on.
    const Seat passer = match().actionPos;
    const DealSequence::AfterBid next = DealSequence::pass(match());
    respond(NAME, createPassTurnResponse(passer));
    raise(next == DealSequence::AfterBid::NEXT_ROUND ? LocalServerEvent::CHANGE_ROUND
                                                     : LocalServerEvent::NOTIFY_TURN);
}

void ChooseContractCommand::chooseContract() {
    if (!isForChoosingContract(match().currentRound)) {
        return;
    }
    // No updateContract follows here: when the helper returns true, its call is taken to stand in
    // the match already, and only finishCall is left to do.
    if (BotHelper::chooseContract(match().actingPlayer(), match())) {
        finishCall();
    } else {
        raise(LocalServerEvent::PASS_TURN);
    }
}

void ChooseContractCommand::chooseContract(const Envelope& data) {
    if (isForChoosingContract(match().currentRound)) {
        MatchHelper::updateContract(readCall(data.choosecontractrequest()), match());
        finishCall();
    }
}

void ChooseContractCommand::finishCall() {
    const DealSequence::AfterBid next = DealSequence::afterCall(match());
    respond(NAME, createChooseContractResponse(match()));
    raise(next == DealSequence::AfterBid::NEXT_ROUND ? LocalServerEvent::CHANGE_ROUND
                                                     : LocalServerEvent::NOTIFY_TURN);
}

void PlayCardCommand::playCard() {
    if (isForPlayCards(match().currentRound)) {
        const CardList allowedCards = HandEvaluator::getAllowedCardsForPlayer(match());
        play(BotHelper::getBestCardFromAllowedCards(allowedCards, match()));
    }
}

void PlayCardCommand::playCard(const Envelope& data) {
    if (!isForPlayCards(match().currentRound)) {
        return;
    }
    const auto card = readCard(data.playcardrequest().playedcard());
    // The check for an empty card comes first because the next one dereferences it. Either failure
    // throws before the match changes, so the turn stays where it was.
    if (!card || !holds(HandEvaluator::getAllowedCardsForPlayer(match()), *card)) {
        throw EngineError("Player tentou jogar uma carta inválida");
    }
    play(*card);
}

void PlayCardCommand::play(Card card) {
    // Read before the engine plays the card, since the turn may have moved on by the time the
    // response is built.
    const Seat seat = match().actionPos;
    const DealSequence::PlayedCard played = DealSequence::playCard(card, match());
    respond(NAME, createPlayCardResponse(card, seat, played.belote));
    // A full trick goes to scoring, which leads on to the next round. Otherwise the next turn
    // opens through beginTurn and not directly with NOTIFY_TURN, because in the first two tricks
    // the meld step has to come before the notice.
    if (played.completesTrick) {
        raise(LocalServerEvent::UPDATE_SCORE);
    } else {
        beginTurn();
    }
}

void ChooseAnnounceCommand::chooseAnnounce(const Envelope& data) {
    announce(data.chooseannouncerequest().showannounce());
}

// For a player with a meld this runs twice: with false as the turn opens, which sends the offer
// and then the turn notice, and with true when the request accepts, which declares the meld. A
// computer player declares in the first run, and the notice then leads it to play its card.
// Without a meld only the notice goes out.
void ChooseAnnounceCommand::announce(bool accepted) {
    if (!isDeclaringMelds()) {
        return;
    }
    const auto meld = DealSequence::meldToDeclare(match());
    const bool robot = match().actingPlayer().robot;
    if (meld && (robot || accepted)) {
        MatchHelper::declareMeld(*meld, match());
        respond(NAME, createChooseAnnounceResponse(*meld, match().actionPos));
        if (!robot) {
            return; // The player has had the turn notice already.
        }
    } else if (meld) {
        respond(NAME, createChooseAnnounceRequest(*meld));
    }
    raise(LocalServerEvent::NOTIFY_TURN);
}

void ShowAnnounceCommand::showAnnounce() {
    if (!isShowingMelds()) {
        return;
    }
    // An empty table marks the first turn of the trick, which keeps the melds from being shown
    // again at the later turns.
    if (MatchHelper::getTableCardsFromCurrentRound(match()).empty()) {
        showMelds();
    }
    raise(LocalServerEvent::NOTIFY_TURN);
}

void ShowAnnounceCommand::showMelds() {
    // Copies, because a response is handled at once and its handler may touch the match.
    const MeldsBySeat melds = match().matchScore.announceMelds;
    const MeldCardsBySeat cards = match().matchScore.announceCards;
    const std::vector<Seat> winners = AnnounceMeld::getWinnerFromExistingMelds(
        melds, cards, match().matchConfiguration.trumpSuit());
    for (const auto& [seat, meld] : melds) {
        const bool wins = std::ranges::find(winners, seat) != winners.end();
        // A winning meld is shown in any case. A losing one is shown only if another has its
        // length, since otherwise the length alone explains the result.
        if (wins || hasRivalOfSameLength(meld, melds)) {
            // Relies on each seat in announceMelds having its cards in announceCards.
            respond(NAME, createChooseAnnounceResponse(meld, seat, cards.at(seat), wins));
        }
    }
}

} // namespace belote
