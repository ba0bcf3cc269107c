// Whole games, with what must hold after every decision.
#include "engine/HandEvaluator.h"
#include "engine/MatchScoreHelper.h"
#include "engine/SavedGame.h"
#include "engine/Tables.h"

#include <utility>

namespace gameState {
namespace {

using belote::Playout;

// Makes one random decision that suits the current phase. Cards are drawn from the allowed ones,
// whereas bids are drawn freely, so the calls also cover combinations that a sensible player would
// not make.
void decideAtRandom(Playout& game, platform::RandomSource& random) {
    const Match& match = game.match;
    // The draw gives 0 to 5 while the suits are numbered 0 to 3, so a bid can come without a real
    // suit.
    const auto suit = getCardSuitByValue(random.below(6));
    if (isForPlayCards(match.currentRound)) {
        const CardList allowed = HandEvaluator::getAllowedCardsForPlayer(match);
        game.play(allowed.at(random.below(static_cast<int>(allowed.size()))));
    } else if (random.below(3) > 0) {
        game.pass();
    } else if (isForChoosingTrump(match.currentRound)) {
        game.take(suit);
    } else if (random.below(3) == 0) {
        game.call({.coinche = !match.matchConfiguration.coinchePlayerPos, .surcoinche = true});
    } else {
        // The first bid is 80, and later ones are 10 above the standing contract, such as 90 after
        // 80.
        game.call({match.matchConfiguration.contractValue.value_or(70) + 10, suit,
                   random.below(2) == 0, true});
    }
}

// The assertions return from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop as well.
void expectEveryCardInOnePlace(const Match& match) {
    CardList all;
    const auto add = [&](const CardList& list) { all.insert(all.end(), list.begin(), list.end()); };
    for (const RoundType round : TRICK_ROUNDS) {
        add(cardsOf(match.tableCards[round]));
    }
    // This must come before the hands are added: up to here the list holds the table cards trick
    // by trick, which has to be the playing order kept in newDeck.
    ASSERT_EQ(all, match.newDeck);
    for (const Seat seat : ALL_SEATS) {
        add(match.seatList.getPlayerByPosition(seat).cards);
    }
    // While trump is being chosen, the turned card and those after it are in no hand yet.
    if (isForChoosingTrump(match.currentRound)) {
        add({match.deck.begin() + Match::TURNED_CARD_INDEX, match.deck.end()});
    }
    std::ranges::sort(all, {}, &Card::index);
    ASSERT_EQ(all, CardDeckHelper::createDeck());
}

void expectSoundHistory(const Match& match) {
    Scores totals;
    for (const MatchScore& deal : match.matchHistory.scoreHistory) {
        const Scores won = MatchScoreHelper::getScoresFromCards({.matchScore = deal});
        const auto tricks = std::ranges::count_if(
            deal.roundWinners, [](const auto& trick) { return trick.second.isInTeamOf(TEAM_0); });
        // The remainder is 0 when team 0 took no trick or all eight, so one team won everything
        // and the cards count 252. With 3 tricks against 5 they count 162.
        EXPECT_EQ(teamSum(won, TEAM_0) + teamSum(won, TEAM_1), tricks % 8 == 0 ? 252 : 162);
        for (const Seat seat : ALL_SEATS) {
            totals[seat] += deal.accumulatedScoreByPosition[seat];
        }
    }
    EXPECT_EQ(match.matchHistory.accumulatedScoreByPosition, totals);
    EXPECT_GE(std::ranges::max(totals.values), match.beloteMatchConfiguration->targetScore);
}

void expectSaveRoundTrip(const Match& match) {
    const std::string text = SavedGame::write(match);
    Match restored;
    SavedGame::restore(text, restored);
    // Restoring raises the flag; it is lowered again here so that the second text can equal the
    // first.
    EXPECT_TRUE(std::exchange(restored.matchCreated, false));
    EXPECT_EQ(SavedGame::write(restored), text);
}

class WholeGames : public testing::TestWithParam<BeloteVariant> {};

TEST_P(WholeGames, ComputerPlayersReachTheTargetWithLegalCards) {
    for (int seed = 0; seed < 20; ++seed) {
        Playout game(GetParam(), seed);
        while (!game.isOver()) {
            // The allowed cards must be taken before the step, which changes the hand and the
            // table they depend on.
            const CardList allowed = HandEvaluator::getAllowedCardsForPlayer(game.match);
            game.step();
            ASSERT_TRUE(game.match.newDeck.empty() || holds(allowed, game.match.newDeck.back()));
            ASSERT_NO_FATAL_FAILURE(expectEveryCardInOnePlace(game.match));
        }
        expectSoundHistory(game.match);
    }
}

TEST_P(WholeGames, RandomPlayKeepsTheInvariantsAndSurvivesASave) {
    platform::RandomSource random(7);
    for (int seed = 0; seed < 20; ++seed) {
        Playout game(GetParam(), seed);
        while (!game.isOver()) {
            // Saves are tried at the player's turn because restoring refuses a match at another
            // seat's turn.
            if (game.match.actionPos == PLAYER_SEAT && random.below(20) == 0) {
                expectSaveRoundTrip(game.match);
            }
            decideAtRandom(game, random);
            ASSERT_NO_FATAL_FAILURE(expectEveryCardInOnePlace(game.match));
        }
        expectSoundHistory(game.match);
    }
}

// CONTREE is not listed because scoring a trick in that variant fails with an error.
INSTANTIATE_TEST_SUITE_P(Variants, WholeGames,
                         testing::Values(BeloteVariant::CLASSIC, BeloteVariant::CLASSIC_ANNOUNCE,
                                         BeloteVariant::COINCHE),
                         [](const auto& test) { return std::to_string(test.index); });

} // namespace
} // namespace gameState
