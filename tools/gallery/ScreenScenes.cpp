/*
 * Photographs the home screen, the lobby, the popups at the table, the score panel and the end of
 * a game. The later scenes do not play games out: they write invented data into the application's
 * models and dispatch the event that shows it, so the model has to be filled before the event is
 * sent. Each scene launches its own application and inherits nothing from the one before.
 */
#include "gallery/Gallery.h"
#include "model/GameEvents.h"
#include "model/NavigationEvents.h"
#include "model/PersistentDataHelper.h"
#include "model/ScoreModels.h"
#include "model/TableModels.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;

struct Game {
    std::string_view picture;
    std::vector<std::pair<int, int>> deals;
};

/// Gives a score model the rows and the totals of those deals.
template <class Scores>
void setScores(Scores& scores, const Game& game) {
    // Several games are shown in one application, so the rows and totals of the last one must go
    // first. Rows are numbered from 1, as the round is raised before it is stored.
    scores.matchScores.clear();
    scores.ourAccumulated = scores.theirAccumulated = 0;
    for (int round = 0; const auto& [ours, theirs] : game.deals) {
        scores.matchScores.push_back({ours, theirs, ++round});
        scores.ourAccumulated += ours;
        scores.theirAccumulated += theirs;
    }
}

Game gameOf(std::string_view picture, int deals) {
    Game game{picture, {}};
    for (int deal = 0; deal < deals; ++deal) {
        // A deal shares out 162 points, and bonuses go on top: 80 to us in every second deal, 100
        // to them in every third. The first three deals come to 86 and 76, 213 and 29, then 18 and
        // 244.
        const int ours = (86 + 47 * deal) % 162;
        game.deals.emplace_back(ours + 80 * (deal % 2), 162 - ours + 100 * (deal % 3 / 2));
    }
    return game;
}

AppHarness& launchAtTable(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    app.tap("main_btnPlayNow");
    app.tap("singleplayer_btn_beloteClassic");
    app.advance(10s);
    return app;
}

void shootHomeAndLobby(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    gallery.shoot("home");
    app.pressKey(Key::BACK);
    gallery.shoot("exit-confirmation");
    app.tap("announcement_popup_btnNo");
    app.tap("main_btnPlayNow");
    gallery.shoot("lobby");
}

void shootSavedGamePopups(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    // The text cannot be restored, yet it is enough for the lobby to offer to continue. Accepting
    // the offer then fails, and that failure brings up the message to be photographed.
    PersistentDataHelper::saveData(PersistentDataHelper::OFFLINE_MATCH, "not a game");
    app.tap("main_btnPlayNow");
    gallery.shoot("continue-or-new");
    app.tap("popup_btn_continue");
    // This error is provoked on purpose and would otherwise count as a fault of the picture.
    // Errors that begin differently stay in the log.
    std::erase_if(app.logged.errors,
                  [](const std::string& error) { return error.starts_with("The saved game"); });
    gallery.shoot("message");
}

// In play the first face is closed by the deal before a frame is drawn, so both are opened by hand.
void shootTablePopups(Gallery& gallery) {
    AppHarness& app = launchAtTable(gallery);
    app.bus().dispatch(TableEvent::REMOVE_GAME_POPUP);
    for (const bool waitingPlayers : {true, false}) {
        // Both faces belong to the same popup type, and this flag chooses between them, so it is
        // set before the popup is opened.
        app.bean<PopupData>().waitingPlayers = waitingPlayers;
        app.bus().dispatch(PopupEvent::OPEN, PopupType::WAITING_PLAYERS);
        gallery.shoot(waitingPlayers ? "waiting" : "redeal");
        // Clears the popup away before the next one opens, and before the back key is pressed
        // after the loop.
        app.bus().dispatch(ScreenNavigationEvent::REMOVE_POPUP_HISTORY);
    }
    app.pressKey(Key::BACK);
    gallery.shoot("abandon");
}

void shootScorePanel(Gallery& gallery) {
    AppHarness& app = launchAtTable(gallery);
    auto& scores = app.bean<TableInfoData>();
    for (const Game& game : {gameOf("score-panel-empty", 0), gameOf("score-panel", 3),
                             gameOf("score-panel-long", 9)}) {
        setScores(scores, game);
        // An invented score for the deal in progress, kept below 150: the three deals add up to
        // 317 for us, which gives 17.
        scores.ourPoints = scores.ourAccumulated % 150;
        app.bus().dispatch(TableInfoEvent::UPDATE_ROUND_SCORE);
        app.tap("scoresArea");
        app.advance(1s);
        gallery.shoot(game.picture);
    }
}

void shootEndOfGame(Gallery& gallery) {
    AppHarness& app = launchAtTable(gallery);
    // The deals are chosen for their totals: 509 to 249 for the victory, 92 to 504 for the defeat,
    // and 504 each for the tie.
    for (const Game& game :
         {Game{"end-victory", {{116, 46}, {0, 162}, {252, 0}, {141, 41}}},
          Game{"end-defeat", {{0, 252}, {92, 70}, {0, 182}}},
          Game{"end-tie", {{252, 0}, {0, 252}, {252, 0}, {0, 252}}}, gameOf("end-long-game", 14)}) {
        setScores(app.bean<EndGameData>(), game);
        app.bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_END_GAME_SCREENS);
        gallery.shoot(game.picture);
        // Leaves the end screen, so that the next game opens it afresh.
        app.tap("endgame_btn_playAgain");
    }
}

} // namespace

void shootScreens(Gallery& gallery) {
    shootHomeAndLobby(gallery);
    shootSavedGamePopups(gallery);
    shootTablePopups(gallery);
    shootScorePanel(gallery);
    shootEndOfGame(gallery);
}

} // namespace belote
