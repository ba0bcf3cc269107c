/*
 * Taps through the settings pages, the options at the table and the steps of the tutorial, and
 * takes a picture at each stop. A tap works on the screen that the one before it left open, so the
 * order of the taps matters. Tutorial pictures get a further check, that the explaining text does
 * not cover what it explains, and its findings join the gallery's count of faults.
 */
#include "gallery/Gallery.h"
#include "harness/LayoutCheck.h"
#include "harness/TutorialPlayer.h"
#include "platform/display/Image.h"

namespace belote {

using namespace std::chrono_literals;

void shootMenus(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    app.tap("main_btnSound_config");
    gallery.shoot("settings");
    // The rows are addressed by their French labels, so a label that is reworded in the
    // application has to be changed here too.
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

namespace {

/// Whether some point of the box lies outside every dimmed part of the step's focus, if it has one.
bool reachesTheFocus(const AppHarness& app, const platform::Rect& box) {
    // The cast gives null both when there is no focus and when the object is not a sprite, so one
    // test covers the two.
    const auto* focus = dynamic_cast<const platform::Sprite*>(app.find("tutorialFocus"));
    if (focus == nullptr) {
        return false;
    }
    std::vector<platform::Rect> dimmed;
    for (const auto& part : focus->children()) {
        // Only the quads dim the screen. Other children of the focus are left out, or they would
        // pass for covered ground.
        if (dynamic_cast<const platform::Quad*>(part.get()) != nullptr) {
            dimmed.push_back(app.screenBounds(*part));
        }
    }
    constexpr int SAMPLES = 16;
    return showsThrough(box, dimmed, SAMPLES);
}

/// A step's text stays off what the step shows: the focus, the tap area, the arrow and the popup
/// that the step is about.
void checkTutorialText(Gallery& gallery, const AppHarness& app, std::string_view picture) {
    // Shrunk by one unit so that boxes which merely touch are not reported: a left edge at 100
    // moves to 101 and clears an arrow that ends at 100.
    const platform::Rect text = app.screenBounds(app.get("tutorial_popup_bkg")).inflated(-1);
    if (reachesTheFocus(app, text)) {
        gallery.reportFault(picture, "the text lies over the focus");
    }
    for (const char* name : {"tutorialTapArea", "tutorial_arrow", "popup_bkg"}) {
        // Not every step has all three objects; one that is absent cannot be covered.
        if (const auto* target = app.find(name);
            target != nullptr && text.intersects(app.screenBounds(*target))) {
            gallery.reportFault(picture, fmt::format("the text lies over {}", name));
        }
    }
}

} // namespace

void shootTutorial(Gallery& gallery) {
    AppHarness& app = gallery.launch({.tutorialSeen = false});
    app.tap("main_btnPlayNow");
    app.tap("singleplayer_btn_beloteCoinchee");
    TutorialPlayer player(app);
    for (int step = 1; step <= TutorialPlayer::STEPS; ++step) {
        // When the popup offers the advised suit, tapping that suit is what moves the tutorial on.
        // Otherwise the steps before are ended through the player, except at the first step, which
        // has none before it.
        if (const auto* advisedSuit = app.find("popup_btn_suit_diamonds")) {
            app.tapAt(app.screenBounds(*advisedSuit).centre());
        } else if (step > 1) {
            player.endSteps();
        }
        player.waitForStep();
        app.advance(2s);
        // Two digits keep the files in order by name: step 3 becomes "tutorial-03" and sorts
        // before "tutorial-10".
        const std::string picture = fmt::format("tutorial-{:02}", step);
        gallery.shoot(picture);
        checkTutorialText(gallery, app, picture);
    }
    app.tap("tutorial_topbar_btnQuit");
    gallery.shoot("tutorial-exit");
}

} // namespace belote
