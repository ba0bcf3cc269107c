/*
 * Builds, shuffles and cuts the deck, then serves hands from match.deck without taking anything
 * out of it. A classic deal is served in two phases that read different stretches of the same
 * deck, so its order must not change between them. All chance comes from the source passed in, so
 * the same draws give the same deck.
 */
#include "engine/CardDeckHelper.h"

#include <cassert>

namespace gameState::CardDeckHelper {
namespace {

constexpr int CUT_OFFSETS = 8;

/// Serves each packet once round the table, starting at a card of the deck and at a seat.
void serve(std::initializer_list<std::size_t> packets, std::size_t firstCard, Seat firstSeat,
           Match& match) {
    assert(match.deck.size() == DECK_SIZE);
    std::span<const Card> rest = std::span(match.deck).subspan(firstCard);
    // Packets are collected here first because addCards puts new cards in front: handing over each
    // packet at once would reverse their order in the hand.
    PerSeat<CardList> served;
    Seat seat = firstSeat;
    for (const std::size_t packet : packets) {
        // The loop tests at the end because it starts at the very seat where it must stop.
        do {
            served[seat].insert(served[seat].end(), rest.begin(), rest.begin() + packet);
            rest = rest.subspan(packet);
            seat = seat.next();
        } while (seat != firstSeat);
    }
    for (const Seat receiver : ALL_SEATS) {
        match.seatList.getPlayerByPosition(receiver).addCards(served[receiver]);
    }
}

} // namespace

CardList createDeck() {
    CardList deck;
    for (const CardSuit suit : ALL_SUITS) {
        for (const CardRank rank : ALL_RANKS) {
            deck.push_back({rank, suit});
        }
    }
    return deck;
}

CardList shuffle(CardList cards, platform::RandomSource& random) {
    // Fisher and Yates, written out because std::shuffle differs between standard libraries.
    for (int unplaced = static_cast<int>(cards.size()); unplaced > 1; --unplaced) {
        // The draw may pick the last unplaced position itself, leaving the card where it is;
        // without that, some orders could never come up.
        std::swap(cards[unplaced - 1], cards[random.below(unplaced)]);
    }
    return cards;
}

CardList getRandomDeck(platform::RandomSource& random) {
    return shuffle(createDeck(), random);
}

CardList cutDeck(CardList cardSet, platform::RandomSource& random) {
    assert(cardSet.size() == DECK_SIZE);
    const int offset = random.below(CUT_OFFSETS);
    const auto middle = cardSet.begin() + DECK_SIZE / 2;
    // The offset runs from 0 to 7 around position 16, so the new top card is one of positions 9 to
    // 23.
    const auto cut = random.below(2) == 0 ? middle + offset : middle - offset;
    std::rotate(cardSet.begin(), cut, cardSet.end());
    return cardSet;
}

void distributeCards(Match& match) {
    const RoundType round = match.currentRound;
    const bool coinche = match.isVariant(BeloteVariant::COINCHE);
    if (match.isClassic() && round == RoundType::CHOOSING_TRUMP) {
        // Five cards for each of four seats use up the first 20 of the deck.
        serve({3, 2}, 0, match.actionPos, match);
    } else if (match.isClassic() && round == RoundType::CHOOSING_TRUMP_SUIT) {
        // The taker is served first, and so picks up the turned card.
        const auto& takers = match.matchConfiguration.trumpPlayersPos;
        // Three more cards bring each hand from five to HAND_SIZE.
        serve({3}, Match::TURNED_CARD_INDEX, takers ? takers->first : match.actionPos, match);
    } else if (coinche && isForChoosingContract(round)) {
        // Eight cards each hand out the whole deck in one phase.
        serve({3, 2, 3}, 0, match.actionPos, match);
    } else if (coinche || match.isClassic()) {
        throw EngineError(
            "Impossível executar a distribuição de cartas fora do round correto. RoundType atual:",
            static_cast<int>(round));
    }
}

} // namespace gameState::CardDeckHelper
