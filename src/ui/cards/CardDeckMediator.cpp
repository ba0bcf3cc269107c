/*
 * Turns table and deck events into card movements, reading the hands, trump and trick from the
 * injected models and telling the view what to move. A deal is a queue of packets served one per
 * clock tick, and the card handlers first serve whatever is left of it. A card touched by the
 * player goes out as a request and moves to the table when the played-card event arrives, not at
 * the touch. A finished trick is shown in timed steps, the last of which reports to the command
 * queue.
 */
#include "ui/cards/CardDeckMediator.h"

#include "client/CommandQueueManager.h"
#include "client/requests/Requests.h"
#include "media/SoundHelper.h"
#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "model/UserPreferences.h"
#include "platform/core/Log.h"
#include "platform/display/Display.h"
#include "ui/cards/CardDeckView.h"
#include "ui/cards/HandOrder.h"

#include <algorithm>

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Display;
using protocol::TableCard;

constexpr platform::Duration PACKET_INTERVAL = 100ms;
constexpr platform::Duration TRICK_STEP = 1s;

CardFace faceOf(const protocol::Card& card) {
    return {.rank = card.rank(), .suit = card.suit()};
}

void countTouchPlay() {
    int count = UserPreferences::numSingleInteractions() + 1;
    // The play that reaches the maximum raises the banner flag and stores 0, so counting starts
    // afresh.
    if (count >= UserPreferences::MAX_USER_INTERACTIONS) {
        count = 0;
        UserPreferences::updateSingleBanner(true);
    }
    platform::log::trace("BANNER INTERACTIONS - SINGLE: {}", count);
    UserPreferences::updateNumInteractions(count);
}

} // namespace

void CardDeckMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_playerPos, _gameData, _userActions, _playerDeckData, _playCardRequest,
                  _commandQueue);
    wiring.mediate<CardDeckView>(*this);

    // Packets leave on the frame clock, which stands still out of focus while the queue's pauses
    // run on. So the next event can find a deal step unfinished, and needs its cards.
    const auto onCards = [this, &wiring](platform::EventType<> type,
                                         void (CardDeckMediator::*handler)()) {
        wiring.handle(type, [this, handler] {
            if (_view != nullptr) {
                finishDealStep();
                (this->*handler)();
            }
        });
    };
    onCards(TableEvent::START_DEAL, &CardDeckMediator::startDeal);
    onCards(TableEvent::TRUMP_SELECTED, &CardDeckMediator::dealRest);
    onCards(TableEvent::UPDATE_TABLE_HINT, &CardDeckMediator::orderHand);
    onCards(TableEvent::END_MATCH, &CardDeckMediator::endDeal);
    onCards(PlayerDeckEvent::ALLOWED_CARDS, &CardDeckMediator::markAllowedCards);
    onCards(PlayerDeckEvent::PLAYED_CARD, &CardDeckMediator::showPlayedCard);
    onCards(PlayerDeckEvent::ANIMATE_LAST_TABLE_CARDS, &CardDeckMediator::collectTrick);
    onCards(PlayerDeckEvent::ADD_CARDS, &CardDeckMediator::rebuildTable);
    // Registered without the card wrapper, because a change of speed needs no finished deal and
    // should not cut one short.
    wiring.handle(OptionsGameEvent::CHANGE_SPEED_ANIMATION_GAME, [this] { applySpeed(); });
}

void CardDeckMediator::viewAdded(CardDeckView& view) {
    _view = &view;
    applySpeed();
    view.setPlayersGamePosition();
}

void CardDeckMediator::viewRemoved(CardDeckView& view) {
    _view = nullptr;
    eventMap.removeAll();
    view.dispose();
    _playerDeckData->dispose();
    // Packets and pending calls go together, since both would otherwise act on a view that is no
    // longer there.
    _packets.clear();
    _dealCall.cancel();
    _endOfTrickCall.cancel();
    _touchPlay = false;
    // The cancelled trick steps can no longer report their end, so it is reported here for them.
    _commandQueue->endRoundAnimFinished();
}

void CardDeckMediator::applySpeed() {
    if (_view != nullptr) {
        // Without a stored preference the view keeps the time it already has.
        _view->animTime = UserPreferences::speedAnimation().value_or(_view->animTime);
    }
}

// Dealing

void CardDeckMediator::startDeal() {
    const Orientation dealer = sideOf(_gameData->dealerIndex);
    _view->positionDeck(dealer);
    // The tutorial teaches the classic game, whichever variant was chosen before it.
    const bool wholeDeck =
        _userActions->beloteVariantJoined == protocol::COINCHE && !_userActions->isTutorial;
    // The classic game gives everyone 3 and then 2 cards, five in all, and leaves the rest for
    // dealRest. The whole deck goes out as 3, 2 and 3, eight cards each.
    startDealStep(nextInPlay(dealer), wholeDeck ? std::vector{3, 2, 3} : std::vector{3, 2});
}

void CardDeckMediator::dealRest() {
    // The taker comes first, and so picks up the turned card.
    startDealStep(sideOf(_gameData->trumpPlayers.at(0)), {3});
}

void CardDeckMediator::startDealStep(Orientation first, const std::vector<int>& packetSizes) {
    // Each size goes once round the table before the next begins: 3 and 2 make eight packets, and
    // all four sides have three cards before anyone gets two more. The side is tested after the
    // step because the round starts on the very side that ends it.
    for (const int size : packetSizes) {
        Orientation side = first;
        do {
            _packets.push_back({side, size});
            side = nextInPlay(side);
        } while (side != first);
    }
    _dealCall = Display::current().clock.every(PACKET_INTERVAL, [this] { dealPacket(); });
    _sound->playSound(SoundHelper::DISTRIBUTE_CARDS);
}

void CardDeckMediator::dealPacket() {
    // Needs a packet in the queue. The repeating call is cancelled as the last one leaves, and
    // finishDealStep tests before each turn.
    serve(_packets.front(), modelHand());
    _packets.pop_front();
    if (!isDealing()) {
        _dealCall.cancel();
        showTurnedCard();
        orderHand();
    }
}

void CardDeckMediator::finishDealStep() {
    // Goes through dealPacket, so the last packet also stops the clock call, shows the turned card
    // and sorts the hand, just as in a deal that ran its course.
    while (isDealing()) {
        dealPacket();
    }
}

void CardDeckMediator::serve(Packet packet, const std::vector<CardFace>& playerHand) {
    // The other players' cards are moved without a face, so only their number matters.
    if (packet.side != Orientation::BOTTOM) {
        for (int dealt = 0; dealt < packet.cards; ++dealt) {
            _view->moveCardToPlayer(packet.side);
        }
        return;
    }
    // The player's packet is made of the model's cards that are not yet on show. If the hand is A,
    // B, C, D, E, the packet of 3 brings A, B, C and the packet of 2 then finds D and E. Comparing
    // faces rather than places keeps this right after the shown hand has been sorted.
    const std::vector<CardFace> shown = _view->bottomFaces();
    for (const CardFace face : playerHand) {
        if (packet.cards > 0 && std::ranges::count(shown, face) == 0) {
            _view->moveCardToPlayer(packet.side, face);
            --packet.cards;
        }
    }
}

void CardDeckMediator::showTurnedCard() {
    if (_gameData->trumpCard) {
        _view->turnUpTopCard(faceOf(*_gameData->trumpCard));
    }
}

void CardDeckMediator::orderHand() {
    // Stays empty for all trump and no trump, as neither has a single suit to tint. All trump is
    // passed on separately for the sorting.
    _currentTrump.reset();
    if (_gameData->trumpSuit && !_gameData->allCardsTrump && !_gameData->noCardsTrump) {
        _currentTrump = *_gameData->trumpSuit;
    }
    _view->orderCards(
        belote::orderHand(_view->bottomFaces(), {_currentTrump, _gameData->allCardsTrump}));
    // Before the first round the cards are sorted but their shadows are left alone.
    if (_gameData->currentRound >= protocol::ROUND_1) {
        for (const auto& card : _view->bottomPlayerCards()) {
            tintByTrump(*card);
        }
    }
}

// Playing

void CardDeckMediator::markAllowedCards() {
    for (const auto& card : _view->bottomPlayerCards()) {
        if (std::ranges::count(_playerDeckData->allowedCards, card->face().value(), faceOf) == 0) {
            card->showDisabledShadow();
        } else {
            tintByTrump(*card);
            // Only allowed cards listen for a touch. The listeners go when one is touched, when
            // the player's card moves to the table, or when the view is removed.
            eventMap.add(card->released, [this, &touched = *card] { playTouchedCard(touched); });
        }
    }
}

void CardDeckMediator::playTouchedCard(const CardView& card) {
    // Remembered until the card reaches the table, so that only plays made by touch are counted
    // there.
    _touchPlay = true;
    _sound->playSound(SoundHelper::CARD_CLICKED);
    protocol::Card played;
    played.set_rank(card.face()->rank);
    played.set_suit(card.face()->suit);
    // Removed before the request goes out, so a second touch cannot send another card for the same
    // turn.
    eventMap.removeAll();
    _playCardRequest->execute(played);
}

void CardDeckMediator::showPlayedCard() {
    if (_playerDeckData->playedCard) {
        moveToTable(sideOf(_playerDeckData->playerIndex), faceOf(*_playerDeckData->playedCard));
    }
}

void CardDeckMediator::moveToTable(Orientation side, CardFace face) {
    if (side != Orientation::BOTTOM) {
        _view->moveTheirCardToTable(side, face, _currentTrump);
        _sound->playRandomMoveFlipCardSound();
        return;
    }
    // The player's card can also arrive without a touch, so the listeners are dropped here too,
    // and the cards dimmed for this turn get their usual shadow back.
    eventMap.removeAll();
    for (const auto& card : _view->bottomPlayerCards()) {
        tintByTrump(*card);
    }
    _view->moveMyCardToTable(face);
    _sound->playRandomMoveCardSound();
    if (std::exchange(_touchPlay, false)) {
        countTouchPlay();
    }
}

void CardDeckMediator::tintByTrump(CardView& card) const {
    // An empty trump equals no suit, so every card then loses its shadow.
    if (card.face()->suit == _currentTrump) {
        card.showTrumpShadow();
    } else {
        card.removeShadow();
    }
}

// The end of a trick and of a deal

void CardDeckMediator::collectTrick() {
    // The tutorial's trick holds nothing back: its player may join a game at any moment.
    _commandQueue->endRoundAnim = !_userActions->isTutorial;
    // Counted from the event, the winner is highlighted after one second, the trick moves to that
    // side after two, and it goes to the corner after three, when the queue is told.
    afterTrickStep([this] { highlightWinner(); });
}

void CardDeckMediator::highlightWinner() {
    const auto& trick = _playerDeckData->lastTableCards;
    const auto winning = std::ranges::find_if(trick, &TableCard::highlight);
    if (winning == trick.end()) {
        // With no winning card there are no further steps to report the end, so it is reported at
        // once.
        _commandQueue->endRoundAnimFinished();
        return;
    }
    const Orientation winner = sideOf(winning->position());
    _view->highlightWinnerCard(winner);
    afterTrickStep([this, winner] {
        _view->moveTableCardsToWinner(winner);
        afterTrickStep([this] {
            _view->moveCardsToCorner();
            _commandQueue->endRoundAnimFinished();
        });
    });
}

void CardDeckMediator::afterTrickStep(platform::Scheduler::Callback step) {
    // One handle serves the whole chain, as each step is scheduled by the one before; cancelling
    // it stops the trick at whatever step it has reached.
    _endOfTrickCall = Display::current().clock.after(TRICK_STEP, std::move(step));
}

void CardDeckMediator::endDeal() {
    _view->returnAllCardsToDeck();
}

// A continued game

void CardDeckMediator::rebuildTable() {
    // The view works with a zero animation time until the old one is put back at the end.
    const platform::Duration animTime = std::exchange(_view->animTime, {});
    _view->positionDeck(sideOf(_gameData->dealerIndex));
    rebuildHands();
    for (const TableCard& played : _playerDeckData->tableCards) {
        moveToTable(sideOf(played.position()), faceOf(played.card()));
    }
    _view->expandCards();
    if (_gameData->currentRound > protocol::CHOOSING_TRUMP_SUIT) {
        _view->hideCardDeck();
    } else {
        showTurnedCard();
    }
    if (!_playerDeckData->lastTableCards.empty()) {
        rebuildLastTrick();
    }
    _view->animTime = animTime;
}

/// Deals the hands as they were when the trick in progress began.
void CardDeckMediator::rebuildHands() {
    std::vector<CardFace> playerHand = modelHand();
    // The player's own card on the table goes back into the hand, because moveToTable will take it
    // out again. With 6 cards left and one played, all sides are dealt 7; those who have played
    // drop to 6 as the table is laid.
    for (const TableCard& played : _playerDeckData->tableCards) {
        if (played.position() == _playerPos->myPosition) {
            playerHand.push_back(faceOf(played.card()));
        }
    }
    for (const Orientation side : ORIENTATIONS) {
        serve({side, static_cast<int>(playerHand.size())}, playerHand);
    }
    orderHand();
}

void CardDeckMediator::rebuildLastTrick() {
    // Takes cards from the end of the deck backwards: with 12 there, a trick of four uses places
    // 11, 10, 9 and 8. The deck must hold at least as many cards as the trick.
    std::size_t place = _view->cardDeck().size();
    for (const TableCard& played : _playerDeckData->lastTableCards) {
        CardView& card = *_view->cardDeck().at(--place);
        card.addCardFront(faceOf(played.card()));
        card.holder = sideOf(played.position());
        card.showFront();
        // The winning card keeps its usual look and the others are dimmed.
        if (played.highlight()) {
            tintByTrump(card);
        } else {
            card.showDisabledShadow();
        }
    }
    _view->moveCardsToCorner();
    _commandQueue->endRoundAnimFinished();
}

Orientation CardDeckMediator::sideOf(int seat) const {
    // Seats are the model's numbers and sides are the player's view, so every seat passes through
    // here before it reaches the view. A client index outside 0 to 3 throws.
    return orientationOf(_playerPos->getClientIndex(seat));
}

std::vector<CardFace> CardDeckMediator::modelHand() const {
    std::vector<CardFace> faces;
    // Client index 0 is the bottom side, the player's own.
    std::ranges::transform(_playerPos->clientArray().at(0).cards(), std::back_inserter(faces),
                           faceOf);
    return faces;
}

} // namespace belote
