/*
 * Plays whole games with an automatic player against the engine and checks before each decision
 * that the client's totals agree with the engine's, including after a save and resume in mid-game.
 */
#include "engine/SavedGame.h"
#include "model/TableModels.h"
#include "selfplay/game/HeadlessGame.h"
#include "support/RuntimeTest.h"

namespace belote {
namespace {

using SelfPlay = RuntimeTest;

TEST_F(SelfPlay, TheClientHoldsTheEnginesTotalsThroughGamesAndResumes) {
    constexpr int RESUME_EVERY = 13;
    HeadlessGame game;
    int decisions = 0;
    for (const int variant : {0, 1, 2, 2, 1, 0}) {
        for (game.start(variant); !game.isOver(); game.catchUp()) {
            // The count runs on from one game to the next, so where a resume falls within a game
            // depends on the length of those before it.
            if (++decisions % RESUME_EVERY == 0) {
                game.resume(gameState::SavedGame::write(game.match()));
            }
            ASSERT_TRUE(game.clientHoldsTotals());
            ASSERT_TRUE(logged.errors.empty());
            game.player.decide();
        }
        const gameState::Match& match = game.match();
        EXPECT_TRUE(game.clientHoldsTotals());
        EXPECT_GE(std::ranges::max(match.matchHistory.accumulatedScoreByPosition.values),
                  match.beloteMatchConfiguration->targetScore);
    }
}

TEST_F(SelfPlay, ThePlayerKeepsTheirSeatWhateverIdsASavedGameHolds) {
    HeadlessGame game;
    game.start(0);
    gameState::Match damaged = game.match();
    auto& seats = damaged.seatList.mainSeatList.values;
    // With the ids of seats 0 and 1 exchanged, a client that looked for itself by id would end up
    // at 1.
    std::swap(seats[0]->playerId, seats[1]->playerId);

    game.resume(gameState::SavedGame::write(damaged));
    EXPECT_EQ(game.wiring.get<PlayerPos>().myPosition, 0);
}

} // namespace
} // namespace belote
