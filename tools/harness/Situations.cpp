/*
 * Finds positions by letting games play themselves from numbered seeds, or builds an auction call
 * by call, and hands each back as a copy of the match. The searches for a round or a meld are
 * conditions given to firstTurn, while lastTurn and auction use the single game of seed 1. A match
 * reaches the screen through resume, by way of the saved game.
 */
#include "harness/Situations.h"

#include "engine/SavedGame.h"
#include "harness/TablePlayer.h"
#include "model/PersistentDataHelper.h"
#include "ui/base/GameWords.h"

namespace belote::situations {
namespace {

using namespace gameState;

constexpr std::uint64_t MAX_GAMES = 1000;
constexpr int RUN_OF_FOUR_POINTS = 50;

/// Gives the players the names that the local server would.
void nameSeats(SeatList& seats) {
    for (const Seat seat : ALL_SEATS) {
        seats.getPlayerByPosition(seat).userName =
            seat == PLAYER_SEAT ? "Joueur" : "Robot " + std::to_string(seat.number());
    }
    seats.getPlayerByPosition(PLAYER_SEAT).playerId = "singlePlayerOffline";
}

// Only the turn reaching the seat ends the loop, so the seat must still have a turn to come. If it
// is already to act, nobody passes.
void passUntil(Seat seat, Playout& game) {
    while (game.match.actionPos != seat) {
        game.pass();
    }
}

} // namespace

Match firstTurn(BeloteVariant variant, const Condition& condition) {
    for (std::uint64_t seed = 1; seed <= MAX_GAMES; ++seed) {
        for (Playout game(variant, seed); !game.isOver(); game.step()) {
            if (game.match.actionPos == PLAYER_SEAT && condition(game)) {
                return game.match;
            }
        }
    }
    throw std::runtime_error("No game comes to the situation that was asked for");
}

Match firstTurnIn(BeloteVariant variant, RoundType round) {
    return firstTurn(variant,
                     [round](const Playout& game) { return game.match.currentRound == round; });
}

Match lastTurn(BeloteVariant variant) {
    Match last;
    for (Playout game(variant, 1); !game.isOver(); game.step()) {
        if (game.match.actionPos == PLAYER_SEAT) {
            // Each turn of the player overwrites the one before, so the last one remains when the
            // game is over.
            last = game.match;
        }
    }
    return last;
}

Match meldOffer(std::size_t cardsPlayed) {
    return firstTurn(BeloteVariant::CLASSIC_ANNOUNCE, [cardsPlayed](const Playout& game) {
        if (game.match.currentRound != RoundType::ROUND_1 ||
            game.match.newDeck.size() != cardsPlayed) {
            return false;
        }
        const auto meld = MatchHelper::getAvailableMeld(game.match);
        // The points must be equal, not just enough: a best meld of 100 is refused, as is having
        // none.
        return meld && meld->points() == RUN_OF_FOUR_POINTS;
    });
}

Match auction(int firstSeat, const std::vector<ContractCall>& calls) {
    Playout game(BeloteVariant::COINCHE, 1);
    passUntil(Seat(firstSeat), game);
    for (const ContractCall& call : calls) {
        game.call(call);
    }
    passUntil(PLAYER_SEAT, game);
    return game.match;
}

void resume(AppHarness& app, Match match) {
    // The names must be in place before the match is written, and the save before the home screen
    // is asked to continue it.
    nameSeats(match.seatList);
    PersistentDataHelper::saveData(PersistentDataHelper::OFFLINE_MATCH, SavedGame::write(match));
    TablePlayer(app).continueGame();
}

std::string pictureOf(Card card) {
    return cardTexture(static_cast<int>(card.suit), static_cast<int>(card.rank));
}

} // namespace belote::situations
