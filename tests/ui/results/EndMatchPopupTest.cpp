/*
 * Checks the popup that sums up one deal: title, subtitle, score rows, contract marks, draw bonus
 * and countdown. The fixture resumes a match in its last round, and a test either plays the
 * remaining card or fills the shared data with a made-up deal and sends the events that open the
 * popup. Rows and pictures are then read back by their position on the screen, which ties each
 * figure to the right team.
 */
#include "harness/Situations.h"
#include "model/GameEvents.h"
#include "model/ScoreModels.h"
#include "model/TableModels.h"
#include "support/AppTest.h"
#include "ui/results/EndMatchPopupView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using gameState::BeloteVariant;
using gameState::RoundType;
using Team = EndMatchPopupData::TeamScore;

constexpr const char* WON = "VOUS AVEZ GAGNÉ LE TOUR!";
constexpr const char* LOST = "VOUS AVEZ PERDU LE TOUR!";
constexpr const char* WE_MADE_IT = "Bravo! Vous avez atteint votre objectif.";
constexpr const char* WE_FAILED = "Vous n'avez pas atteint votre objectif.";
constexpr const char* THEY_MADE_IT = "L'autre équipe a atteint son objectif.";
constexpr const char* THEY_FAILED = "L'autre équipe n'a pas atteint son objectif.";

// Seats 0 and 2 are ours, 1 and 3 theirs. Without a contract the taker stands for the team that
// chose trumps.
struct Deal {
    protocol::BeloteVariant variant = protocol::CLASSIC;
    int taker = 0;
    std::optional<int> contract;
    bool coinche = false;
    bool surcoinche = false;
    Team ours;
    Team theirs;
    int bonus = 0;
};

class EndMatchPopupTest : public AppTest {
protected:
    // The member declared at the end of the class already has its value here, since members are
    // initialized before the constructor's body runs.
    EndMatchPopupTest() { situations::resume(app(), _lastTurn); }

    void playLastCard() {
        app().advance(2s);
        // In the eighth round one card is left in the hand, so the first is also the last.
        const gameState::Card card = _lastTurn.actingPlayer().cards.front();
        app().tap(situations::pictureOf(card));
        situations::await<EndMatchPopupView>(app());
    }

    /// Ends a made-up deal as the response handlers would.
    void show(const Deal& deal) {
        // Takes away the popup of the deal before, so that one test can show several in a row.
        app().bus().dispatch(TableEvent::REMOVE_GAME_POPUP);
        app().bean<UserActionsData>().beloteVariantJoined = deal.variant;
        app().bean<EndMatchPopupData>() = {{deal.ours, deal.theirs}, deal.bonus};
        auto& game = app().bean<GameData>();
        // Comes before the fields are filled, so that nothing of the previous deal mixes with this
        // one. Just one of the two lists is then set, with the taker and the partner:
        // contractPlayers when there is a contract, trumpPlayers otherwise.
        game.cleanMatchContent();
        (deal.contract ? game.contractPlayers : game.trumpPlayers) = {deal.taker,
                                                                      partnerOf(deal.taker)};
        game.trumpSuit = protocol::HEARTS;
        game.contractValue = deal.contract;
        game.coinche = deal.coinche;
        game.surcoinche = deal.surcoinche;
        // Sent once all the data is in place, because the popup is built from it.
        app().bus().dispatch(TableEvent::ADD_END_MATCH_POPUP);
        app().bus().dispatch(TableInfoEvent::UPDATE_SCORE);
    }

    /// The table as it reads from left to right: "Points 82 80".
    Names rows() {
        Names lines;
        for (const auto* row : app().findAll<ScoreListDisplay>()) {
            // Keyed by horizontal position, so the cells come out from left to right whatever the
            // order of the children.
            std::map<double, std::string> cells;
            for (const auto& child : row->children()) {
                if (const auto* cell = dynamic_cast<const TextField*>(child.get())) {
                    cells[cell->x] = cell->text;
                }
            }
            std::string& line = lines.emplace_back();
            for (const auto& [x, text] : cells) {
                // An empty cell adds nothing, not even a blank, and the first text gets no blank
                // before it.
                line += line.empty() || text.empty() ? text : " " + text;
            }
        }
        return lines;
    }

    /// "we" or "them" for the head over the picture; empty when it does not show.
    std::string columnOf(std::string_view picture) {
        for (const std::string head : {"we", "them"}) {
            const auto* object = app().find(picture);
            // A picture belongs to a head when their centres are less than one pixel apart
            // horizontally.
            if (object != nullptr &&
                std::abs(app().screenBounds(*object).centre().x -
                         app().screenBounds(app().get("endround_" + head)).centre().x) < 1) {
                return head;
            }
        }
        return "";
    }

private:
    // Also the table that lies under the made-up deals.
    gameState::Match _lastTurn =
        situations::firstTurnIn(BeloteVariant::CLASSIC, RoundType::ROUND_8);
};

TEST_F(EndMatchPopupTest, APlayedDealShowsItsScoreAndCountsDownWithTheKeysBlocked) {
    playLastCard();
    const auto& result =
        app().bean<gameState::Match>().matchHistory.scoreHistory.at(0).accumulatedScoreByPosition;
    // The last row holds the running score of the match, compared here with the engine's own
    // history.
    EXPECT_EQ(rows().back(),
              fmt::format("Score {} {}", result[gameState::TEAM_0], result[gameState::TEAM_1]));

    // A copy, so that the two key presses can be measured against it.
    const Names history = app().history();
    app().pressKey(platform::Key::BACK);
    app().pressKey(platform::Key::MENU);
    EXPECT_EQ(app().history(), history);

    // Half a second of offset puts the looks between two changes of the figure and not on one.
    app().advance(500ms);
    for (const char* figure : {"05", "04", "03", "02", "01"}) {
        EXPECT_TRUE(app().shows(figure)) << figure;
        app().advance(1s);
    }
    EXPECT_EQ(app().find<EndMatchPopupView>(), nullptr);
    // With the popup gone the Back key works again and opens a popup of its own.
    app().pressKey(platform::Key::BACK);
    EXPECT_EQ(app().history().back(), "popup");
}

TEST_F(EndMatchPopupTest, ThePopupIsBuiltOnceAndItsCountdownStopsAtZero) {
    show({});
    const Names built = rows();
    // Longer than the countdown, which must rest at "00" and not go below it. The score event sent
    // afterwards must not add rows a second time.
    app().advance(7s);
    app().bus().dispatch(TableInfoEvent::UPDATE_SCORE);
    EXPECT_EQ(rows(), built);
    EXPECT_TRUE(app().shows("00"));
}

TEST_F(EndMatchPopupTest, TheOutcomeGoesByTheTotalsOrByTheContract) {
    struct Case {
        int taker;
        std::optional<int> contract;
        int ours;
        int theirs;
        const char* title;
        const char* subtitle;
    };
    // Without a contract the higher total wins. With one, only the holders' total counts: 95 to 67
    // is lost against a contract of 100, 80 to 82 is won with one of 80, and 82 to 80 is lost when
    // the others needed 80 and got it. At 81 all, their missed 90 gives us the deal.
    for (const Case& test : std::vector<Case>{{2, {}, 82, 80, WON, WE_MADE_IT},
                                              {0, {}, 80, 82, LOST, WE_FAILED},
                                              {1, {}, 82, 80, WON, THEY_FAILED},
                                              {3, {}, 80, 82, LOST, THEY_MADE_IT},
                                              {0, 100, 95, 67, LOST, WE_FAILED},
                                              {2, 80, 80, 82, WON, WE_MADE_IT},
                                              {1, 80, 82, 80, LOST, THEY_MADE_IT},
                                              {3, 90, 81, 81, WON, THEY_FAILED}}) {
        SCOPED_TRACE(fmt::format("taker {}, {} to {}", test.taker, test.ours, test.theirs));
        show({.taker = test.taker,
              .contract = test.contract,
              .ours = {.totalScore = test.ours},
              .theirs = {.totalScore = test.theirs}});
        EXPECT_TRUE(app().shows(test.title));
        EXPECT_TRUE(app().shows(test.subtitle));
        // Compares pointers, not text, which works because the table above holds these very
        // constants.
        EXPECT_EQ(columnOf("endround_winner_blue"), test.title == WON ? "we" : "");
        EXPECT_EQ(columnOf("endround_winner_red"), test.title == LOST ? "them" : "");
    }

    // Equal totals without a contract leave no winner, so neither mark shows.
    show({.ours = {.totalScore = 81}, .theirs = {.totalScore = 81}});
    EXPECT_TRUE(app().shows("ÉGALITÉ!"));
    EXPECT_FALSE(app().shows("endround_winner_blue") || app().shows("endround_winner_red"));
}

TEST_F(EndMatchPopupTest, TheRowsFollowTheVariant) {
    // The total adds up as 50 + 20 + 90 = 160, while the last row takes its 260 from the separate
    // score field.
    Deal deal{.ours = {.announceScore = 50,
                       .beloteScore = 20,
                       .plisScore = 90,
                       .totalScore = 160,
                       .score = 260},
              .theirs = {.plisScore = 72, .totalScore = 72, .score = 71}};
    show(deal);
    // The 50 points for announces count in the total, but their row appears only in the variant
    // with announces.
    EXPECT_EQ(rows(), Names({"Points 90 72", "Belote 20 0", "Total 160 72", "Score 260 71"}));

    deal.variant = protocol::CLASSIC_WITH_ANNOUNCE;
    show(deal);
    EXPECT_EQ(rows(), Names({"Points 90 72", "Belote 20 0", "Annonces 50 0", "Total 160 72",
                             "Score 260 71"}));
    EXPECT_FALSE(app().shows("endround_contract_bkg"));
}

TEST_F(EndMatchPopupTest, TheContractStandsUnderItsHoldersWithItsMark) {
    for (const auto& [taker, coinche, surcoinche] :
         {std::tuple{0, false, false}, {1, true, false}, {2, true, true}}) {
        show({protocol::COINCHE, taker, 130, coinche, surcoinche});
        EXPECT_TRUE(app().shows("130"));
        EXPECT_EQ(columnOf("endround_contract_bkg"), taker == 1 ? "them" : "we");
        // The two marks exclude each other: a surcoinche shows x4 in place of x2, though both
        // flags are set.
        EXPECT_EQ(app().shows("endround_icon_x2"), coinche && !surcoinche);
        EXPECT_EQ(app().shows("endround_icon_x4"), surcoinche);
    }
}

TEST_F(EndMatchPopupTest, TheDrawBonusStandsUnderTheHigherFinalScoreWhoeverWonTheDeal) {
    // Our contract is made each time, but the opponents' melds may outweigh it.
    for (const auto& [theirScore, lastRow] :
         {std::pair{100, "Litige 81 0"}, {300, "Litige 0 81"}, {170, "Total 90 0"}}) {
        // Our final score is 170 each time. Against 100 the bonus of 81 stands under us, against
        // 300 under them, and against 170 its row is left out, which makes the total the last row
        // but one.
        show({.variant = protocol::COINCHE,
              .contract = 80,
              .ours = {.totalScore = 90, .score = 170},
              .theirs = {.score = theirScore},
              .bonus = 81});
        EXPECT_TRUE(app().shows(WON));
        const Names table = rows();
        // The last row is the score, so the bonus is looked for just above it.
        EXPECT_EQ(table.at(table.size() - 2), lastRow);
    }
}

} // namespace
} // namespace belote
