// The whole state of one game, as a plain value. The rules that change it are the helpers'.
#pragma once

#include "engine/BeloteVariant.h"
#include "engine/MatchConfiguration.h"
#include "engine/MatchScore.h"
#include "engine/SeatList.h"

namespace gameState {

/// The eight tricks of a deal, by phase. Any other phase is an error.
class TableCards {
public:
    [[nodiscard]] Trick& operator[](RoundType round) { return _tricks[indexOf(round)]; }
    [[nodiscard]] const Trick& operator[](RoundType round) const { return _tricks[indexOf(round)]; }

    bool operator==(const TableCards&) const = default;

private:
    [[nodiscard]] static std::size_t indexOf(RoundType round);

    std::array<Trick, TRICK_ROUNDS.size()> _tricks;
};

struct Match {
    /// In the classic variants, the first card left after everyone has five is turned up.
    static constexpr std::size_t TURNED_CARD_INDEX = 20;

    std::optional<BeloteMatchConfiguration> beloteMatchConfiguration;
    MatchConfiguration matchConfiguration;
    MatchScore matchScore;
    MatchHistory matchHistory;
    RoundType currentRound = RoundType::WAITING;
    /// None until the first deal of a game draws one.
    std::optional<Seat> dealerPos;
    /// The seat to act.
    Seat actionPos;
    /// The seat that opened the current trump round, auction or trick.
    Seat refPos;
    /// This deal's cards in dealing order; empty when there is no deck.
    CardList deck;
    TableCards tableCards;
    SeatList seatList;
    /// The pile of cards played in this deal, in order. It becomes the next deal's deck.
    CardList newDeck;
    /// True from a restore until play resumes.
    bool matchCreated = false;
    int passedCount = 0;
    /// By `Card::index`, the seat that last played each card, in whatever deal. No rule reads it:
    /// it is the "position" that the saved game gives every card.
    std::array<Seat, DECK_SIZE> cardPositions;

    [[nodiscard]] bool isVariant(BeloteVariant beloteVariant) const;

    /// Whether trump is taken from a turned card, not settled by an auction.
    [[nodiscard]] bool isClassic() const;
    [[nodiscard]] bool hasAnnounces() const;

    /// The turned card of a classic deal, also after the taker has picked it up.
    [[nodiscard]] std::optional<Card> getTrumpCard() const;
    [[nodiscard]] std::optional<RoundType> getLastRound() const;

    [[nodiscard]] GamePlayer& actingPlayer() { return seatList.getPlayerByPosition(actionPos); }
    [[nodiscard]] const GamePlayer& actingPlayer() const {
        return seatList.getPlayerByPosition(actionPos);
    }

    bool operator==(const Match&) const = default;
};

} // namespace gameState
