#include "gallery/Gallery.h"
#include "harness/TutorialPlayer.h"

namespace belote {

using namespace std::chrono_literals;

void shootMenus(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    app.tap("main_btnSound_config");
    gallery.shoot("settings");
    for (const auto& [row, picture] : {std::pair{"Règles de la Belote", "page-rules"},
                                       {"Jouer Seul", "page-single-player"},
                                       {"Confidentialité", "page-privacy"},
                                       {"Envoyez des Commentaires", "page-feedback"}}) {
        app.tap(row);
        app.advance(1s);
        gallery.shoot(picture);
        app.tap("webview_btn_close");
    }
    app.tap("config_btnBack");

    app.tap("main_btnPlayNow");
    app.tap("singleplayer_btn_beloteClassicAA");
    app.advance(3s);
    app.tap("game_top_OptionsButton");
    gallery.shoot("options");
}

void shootTutorial(Gallery& gallery) {
    AppHarness& app = gallery.launch({.tutorialSeen = false});
    app.tap("main_btnPlayNow");
    app.tap("singleplayer_btn_beloteCoinchee");
    TutorialPlayer player(app);
    for (int step = 1; step <= TutorialPlayer::STEPS; ++step) {
        if (const auto* advisedSuit = app.find("popup_btn_suit_diamonds")) {
            app.tapAt(app.screenBounds(*advisedSuit).centre());
        } else if (step > 1) {
            player.endSteps();
        }
        player.waitForStep();
        app.advance(2s);
        gallery.shoot(fmt::format("tutorial-{:02}", step));
    }
    app.tap("tutorial_topbar_btnQuit");
    gallery.shoot("tutorial-exit");
}

} // namespace belote
