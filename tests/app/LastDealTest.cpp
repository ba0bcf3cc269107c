// Between the last card of a game and its last screen, the engine's game is already over.
#include "harness/Situations.h"
#include "harness/TablePlayer.h"
#include "model/ScoreModels.h"
#include "support/ScreenTest.h"
#include "ui/lobby/LobbyView.h"
#include "ui/menus/OptionView.h"
#include "ui/results/EndGameView.h"
#include "ui/results/EndMatchPopupView.h"

namespace belote {
namespace {

using platform::Key;

class LastDealTest : public ScreenTest {
protected:
    LastDealTest() {
        situations::resume(app(), situations::lastTurn(gameState::BeloteVariant::COINCHE));
        TablePlayer(app()).decide();
        situations::await<EndMatchPopupView>(app());
    }

    auto finalScore() {
        situations::await<EndGameView>(app());
        const auto& game = app().bean<EndGameData>();
        return std::tuple(game.ourAccumulated, game.theirAccumulated, game.matchScores.size());
    }
};

TEST_F(LastDealTest, AGameLeftOnItsLastScreenIsContinuedAtItsLastCardAndCountsTheDealOnce) {
    const auto score = finalScore();
    app().restart();
    TablePlayer player(app());
    player.continueGame();
    player.decide();
    EXPECT_EQ(finalScore(), score);
}

TEST_F(LastDealTest, AbandoningUnderTheResultFreesTheKeysAndNoEndScreenFollows) {
    app().tap("game_top_OptionsButton");
    app().tap(app().find<OptionView>()->abandonGameButton());
    app().tap("popup_btn_quitGame");
    app().advance(std::chrono::minutes(1));
    EXPECT_EQ(app().history(), Names{"home"});
    app().pressKey(Key::MENU);
    EXPECT_EQ(app().history(), (Names{"home", "menu"}));
}

// The menu opened under the result stays open when the end screen comes up over it, its entry kept
// between the game's and the end screen's; the close button held meanwhile closes nothing.
TEST_F(LastDealTest, AMenuButtonHeldAsTheGameEndsClosesNothingAndTheEndScreenLeadsToTheLobby) {
    app().tap("game_top_OptionsButton");
    const auto close = app().reachablePoint(app().get("options_btnClose")).value();
    app().touch(platform::TouchPhase::BEGAN, close);
    situations::await<EndGameView>(app());
    app().touch(platform::TouchPhase::ENDED, close);
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game", "menu", "endGame"}));

    app().pressKey(Key::BACK);
    EXPECT_EQ(app().history(), (Names{"home", "lobby"}));
    EXPECT_NE(app().find<LobbyView>(), nullptr);
    EXPECT_EQ(app().find<OptionView>(), nullptr);
    EXPECT_EQ(app().find<EndGameView>(), nullptr);
}

} // namespace
} // namespace belote
