// Between the last card of a game and its last screen, the engine's game is already over.
#include "harness/Situations.h"
#include "harness/TablePlayer.h"
#include "model/ScoreModels.h"
#include "support/ScreenTest.h"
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

} // namespace
} // namespace belote
