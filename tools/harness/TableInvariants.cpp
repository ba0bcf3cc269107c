/*
 * Compares the card views on the table with one another and with the engine's match, and collects
 * a sentence for each mismatch. Places and faces are checked whenever a deck view is found. The
 * hand is compared only outside the tutorial, and only once the screen has caught up or a card
 * reacts.
 */
#include "harness/TableInvariants.h"

#include "client/CommandQueueManager.h"
#include "engine/HandEvaluator.h"
#include "model/ScreenModels.h"
#include "ui/cards/CardDeckMediator.h"
#include "ui/cards/CardDeckView.h"

#include <fmt/ranges.h>

#include <set>

namespace belote {
namespace {

using namespace gameState;
using Faults = std::vector<std::string>;
using Names = std::multiset<std::string>;

// Goes through the engine's card so that the text equals what namesOf gives for the same card;
// checkHand relies on that. The view must have a face.
std::string nameOf(const CardView& card) {
    const CardFace face = card.face().value();
    return toString(CardDeck::getCard(face.rank, face.suit));
}

Names namesOf(const CardList& cards) {
    Names names;
    for (const Card card : cards) {
        names.insert(toString(card));
    }
    return names;
}

void checkPlaces(const CardDeckView& deck, Faults& faults) {
    CardDeckView::Cards placed = deck.cardDeck();
    for (const Orientation side : ORIENTATIONS) {
        placed.insert(placed.end(), deck.hand(side).begin(), deck.hand(side).end());
        if (deck.tableCard(side)) {
            placed.push_back(deck.tableCard(side));
        }
    }
    // Both counts are needed, and they count views, not faces. A view both in a hand and on the
    // table gives 32 cards in 33 places; one that is lost gives 31 in 31.
    const std::size_t distinct = std::set(placed.begin(), placed.end()).size();
    if (distinct != DECK_SIZE || placed.size() != DECK_SIZE) {
        faults.push_back(fmt::format("{} cards are in {} places", distinct, placed.size()));
    }
}

void checkFaces(const CardDeckView& deck, Faults& faults) {
    std::set<std::string> seen;
    for (const auto& child : deck.children()) {
        const auto& card = static_cast<const CardView&>(*child);
        if (card.isFaceUp() && !seen.insert(nameOf(card)).second) {
            faults.push_back(nameOf(card) + " shows twice");
        }
    }
}

/// The engine is always ahead of the screen, which has caught up when nothing is left to replay.
bool isPlayerToAct(const AppHarness& app) {
    // The comparison follows the order of the enum, so the bidding rounds from CHOOSING_TRUMP
    // count as well as the tricks.
    const RoundType round = app.bean<Match>().currentRound;
    return round >= RoundType::CHOOSING_TRUMP && round <= RoundType::ROUND_8 &&
           !app.bean<CommandQueueManager>().hasWaitingResponses() &&
           !app.bean<CardDeckMediator>().isDealing();
}

void checkHand(const AppHarness& app, const CardDeckView& deck, Faults& faults) {
    Names shown;
    Names reacting;
    for (const auto& card : deck.bottomPlayerCards()) {
        shown.insert(nameOf(*card));
        if (card->isInteractive()) {
            reacting.insert(nameOf(*card));
        }
    }
    // While moves are still being replayed the hand may rightly differ from the engine's. A card
    // that reacts then is checked all the same, as a tap on it would count.
    if (reacting.empty() && !isPlayerToAct(app)) {
        return;
    }
    const Match& match = app.bean<Match>();
    const Names held = namesOf(match.seatList.getPlayerByPosition(PLAYER_SEAT).cards);
    if (shown != held) {
        faults.push_back(fmt::format("the hand shows {}, but is {}", shown, held));
    }
    // Outside the rounds of card play nothing is legal, so a card that reacts during the bidding
    // is a fault.
    const Names legal = isForPlayCards(match.currentRound)
                            ? namesOf(HandEvaluator::getAllowedCardsForPlayer(match))
                            : Names();
    if (reacting != legal) {
        faults.push_back(fmt::format("{} react, but {} are legal", reacting, legal));
    }
}

} // namespace

Faults brokenTableInvariants(const AppHarness& app) {
    Faults faults;
    if (const auto* deck = app.find<CardDeckView>()) {
        checkPlaces(*deck, faults);
        checkFaces(*deck, faults);
        if (!app.bean<UserActionsData>().isTutorial) {
            checkHand(app, *deck, faults);
        }
    }
    return faults;
}

} // namespace belote
