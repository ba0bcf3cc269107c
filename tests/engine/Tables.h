// Short ways to lay out cards and matches in a test. A card is written "Jh", "Ts", "7c", "Ad".
#pragma once

#include "engine/CardDeckHelper.h"
#include "playout/Playout.h"

#include <gmock/gmock.h>

#include <string_view>

namespace gameState {

inline void PrintTo(Card card, std::ostream* out) {
    *out << toString(card);
}

inline void PrintTo(Seat seat, std::ostream* out) {
    *out << "seat " << seat.number();
}

/// The cards of a text such as "Jh 9h 7s".
inline CardList cards(std::string_view text) {
    CardList list;
    for (std::size_t at = 0; at < text.size(); at += 3) {
        list.push_back(
            CardDeck::getCard(static_cast<int>(std::string_view("789TJQKA").find(text[at])),
                              static_cast<int>(std::string_view("hcds").find(text[at + 1]))));
    }
    return list;
}

inline Card card(std::string_view text) {
    return cards(text).at(0);
}

/// The cards as played by the seats just before seat 0.
inline Trick trickBeforeSeat0(std::string_view text) {
    const CardList list = cards(text);
    Seat seat(static_cast<int>(list.size()) % Seat::COUNT);
    Trick trick;
    for (const Card played : list) {
        trick.push_back({played, seat});
        seat = seat.next();
    }
    return trick;
}

/// A deal from the ordered deck, in which seat 0 speaks first.
inline Match dealtMatch(BeloteVariant variant) {
    Match match = belote::Playout(variant, 1).match;
    MatchHelper::dealFrom(Seat(1), CardDeckHelper::createDeck(), match);
    return match;
}

inline void setHand(Match& match, int seat, std::string_view text) {
    GamePlayer& player = match.seatList.getPlayerByPosition(Seat(seat));
    player.cards = player.originalCards = cards(text);
}

enum class Trump { HEARTS, ALL, NONE };

/// A first trick in which seat 0 is to play.
inline Match matchInTrick(Trump trump, std::string_view trick, std::string_view hand) {
    Match match = dealtMatch(BeloteVariant::COINCHE);
    MatchHelper::updateContract(
        {.contractValue = 80,
         .trumpSuit = trump == Trump::HEARTS ? std::optional(CardSuit::HEARTS) : std::nullopt,
         .allCardsTrump = trump == Trump::ALL,
         .noCardsTrump = trump == Trump::NONE},
        match);
    match.currentRound = RoundType::ROUND_1;
    match.tableCards[RoundType::ROUND_1] = trickBeforeSeat0(trick);
    setHand(match, 0, hand);
    return match;
}

/// Matches a callable that fails with an engine error whose message holds the text.
inline auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<EngineError>(testing::HasSubstr(text));
}

} // namespace gameState
