/*
 * Checks the options menu as opened over a running game, where a change has to show both in the
 * menu and on the table behind it. Each test plays up to the first decision, opens the menu, taps
 * its controls and compares their selected states with the card speed, the felt colour, the hints
 * and the stored preferences. Others restart the app to see what was kept, or follow the ways out
 * of the menu.
 */
#include "harness/TablePlayer.h"
#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "model/UserPreferences.h"
#include "support/AppTest.h"
#include "ui/cards/CardDeckView.h"
#include "ui/menus/OptionView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;
using Flags = std::vector<bool>;

class OptionsMenuTest : public AppTest {
protected:
    // Stops at the player's first decision, so that the game waits while the menu is used. It
    // begins by starting a game, so a test that calls it twice must restart or relaunch the app in
    // between.
    void openOverAGame(protocol::BeloteVariant variant = protocol::CLASSIC) {
        TablePlayer player(app());
        player.startGame(variant);
        player.waitForDecision();
        app().tap("game_top_OptionsButton");
    }

    // Looked up on each call, because a restart or a closed menu leaves an earlier reference
    // dangling.
    OptionView& menu() { return *app().find<OptionView>(); }

    // Slow, normal, fast: expected flags must be written in this order, and those of colors() as
    // red, blue, green.
    Flags speeds() {
        return {menu().slowSpeed().isSelected(), menu().normalSpeed().isSelected(),
                menu().fastSpeed().isSelected()};
    }

    Flags colors() {
        return {menu().bkgRedOption().isSelected(), menu().bkgBlueOption().isSelected(),
                menu().bkgGreenOption().isSelected()};
    }

    // The felt is one picture with a tint. The cast to a reference throws if the object is not an
    // Image, which fails the test.
    Color feltColor() { return dynamic_cast<Image&>(app().get("game_bkg_pb")).color; }
    platform::Duration cardTime() { return app().find<CardDeckView>()->animTime; }
};

TEST_F(OptionsMenuTest, EachSpeedAndColourActsAtOnceAndIsTheOnlyOneSelected) {
    openOverAGame();
    EXPECT_EQ(speeds(), (Flags{false, true, false}));
    EXPECT_EQ(colors(), (Flags{true, false, false}));

    // Each row pairs the speed and the colour that stand at the same place in their groups, so one
    // set of flags serves both. Starting from normal and red, the order of the rows makes every
    // first tap change something.
    const struct {
        const char* speed;
        const char* swatch;
        platform::Duration time;
        Color color;
        Flags selected;
    } columns[] = {
        {"RAPIDE",
         "options_bkgtype_velvet_03",
         UserPreferences::FAST_SPEEDANIM,
         UserPreferences::GREEN,
         {false, false, true}},
        {"NORMAL",
         "options_bkgtype_velvet_02",
         UserPreferences::NORMAL_SPEEDANIM,
         UserPreferences::BLUE,
         {false, true, false}},
        {"LENT",
         "options_bkgtype_velvet_01",
         UserPreferences::SLOW_SPEEDANIM,
         UserPreferences::RED,
         {true, false, false}},
    };
    for (const auto& column : columns) {
        // The second tap is on what is selected already.
        for (int taps = 0; taps < 2; ++taps) {
            app().tap(column.speed);
            app().tap(column.swatch);
            EXPECT_EQ(speeds(), column.selected);
            EXPECT_EQ(colors(), column.selected);
            EXPECT_EQ(cardTime(), column.time);
            EXPECT_EQ(feltColor(), column.color);
        }
    }
}

TEST_F(OptionsMenuTest, TheHintBoxAndTheSoundButtonToggle) {
    openOverAGame();
    // Hints are on at the start, so the first tap hides them and the second brings them back.
    for (const bool shown : {false, true}) {
        app().tap(menu().showCardHints());
        EXPECT_EQ(menu().showCardHints().isSelected(), shown);
        EXPECT_EQ(app().shows("game_cardTips_regular"), shown);
    }

    // The click comes before the change: it is heard going off, and not coming on.
    app().sounds.clear();
    for (const bool off : {true, false}) {
        app().tap(menu().audioButton());
        EXPECT_EQ(menu().audioButton().isSelected(), off);
        EXPECT_EQ(UserPreferences::soundDisabled(), off);
        // The list is not emptied between the two taps, so it still holds the single click of the
        // first after the second.
        EXPECT_EQ(app().sounds.size(), 1);
    }
}

// Quicker than a double click, and each tap counts: the switches come back as they were.
TEST_F(OptionsMenuTest, TwoQuickTapsOnAControlActTwice) {
    openOverAGame();
    // These pointers hold as long as this menu stays open, which it does to the end of the test.
    const std::vector<std::pair<const char*, platform::Button*>> controls{
        {"sound", &menu().audioButton()},
        {"hint", &menu().showCardHints()},
        {"speed", &menu().fastSpeed()},
        {"colour", &menu().bkgGreenOption()},
    };
    for (const auto& [name, control] : controls) {
        int taps = 0;
        // Counts the triggers themselves: two taps bring a switch back to where it was, so its
        // state alone could not tell two from none.
        const platform::Handle listener = control->triggered.connect([&] { ++taps; });
        app().tapsAt(app().screenBounds(*control).centre(), 2, 150ms);
        EXPECT_EQ(taps, 2) << name;
    }
    EXPECT_FALSE(UserPreferences::soundDisabled());
    EXPECT_FALSE(menu().audioButton().isSelected());
    EXPECT_TRUE(menu().showCardHints().isSelected());
    EXPECT_TRUE(app().shows("game_cardTips_regular"));
    // A second tap on a speed or a colour leaves it selected, while the two switches above have
    // gone full circle.
    EXPECT_EQ(speeds(), (Flags{false, false, true}));
    EXPECT_EQ(colors(), (Flags{false, false, true}));
}

TEST_F(OptionsMenuTest, EverySettingSurvivesARestart) {
    openOverAGame();
    // Each of the four differs from its starting value, so a setting that fell back to its default
    // would be noticed.
    for (const char* control : {"RAPIDE", "options_bkgtype_velvet_02",
                                "options_showTips_check_unselected", "options_btnsound_on"}) {
        app().tap(control);
    }

    app().restart();
    // Emptied before the game is started again, so the list checked at the end shows whether the
    // sound was off from the start and not just once the menu had opened.
    app().sounds.clear();
    openOverAGame();

    EXPECT_EQ(speeds(), (Flags{false, false, true}));
    EXPECT_EQ(cardTime(), UserPreferences::FAST_SPEEDANIM);
    EXPECT_EQ(colors(), (Flags{false, true, false}));
    EXPECT_EQ(feltColor(), UserPreferences::BLUE);
    EXPECT_FALSE(menu().showCardHints().isSelected());
    EXPECT_FALSE(app().shows("game_cardTips_regular"));
    EXPECT_TRUE(menu().audioButton().isSelected());
    EXPECT_EQ(app().sounds, Names());
}

TEST_F(OptionsMenuTest, LeadsToTheRulesAndToAbandoningAndStaysLiveUnderBoth) {
    openOverAGame();
    const Names withMenu{"home", "lobby", "game", "menu"};

    app().tap("options_btnHelp");
    // The address of the page follows the language of the app, here French.
    EXPECT_EQ(app().bean<WebContainerData>().urlPage, "regras_fr_FR.html");
    app().tap("webview_btn_close");
    EXPECT_EQ(app().history(), withMenu);

    // Keeping on with the game closes the question alone, so the history still ends with the menu,
    // which then takes the tap on its close button.
    app().tap("ABANDONNER LA PARTIE");
    app().tap("popup_btn_keepOnGame");
    EXPECT_EQ(app().history(), withMenu);

    app().tap("options_btnClose");
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));

    // During a game the menu key opens the menu as the button does. Quitting then takes away
    // lobby, game and menu together, and leaves home alone in the history.
    app().pressKey(Key::MENU);
    app().tap("ABANDONNER LA PARTIE");
    app().tap("popup_btn_quitGame");
    EXPECT_EQ(app().history(), Names{"home"});
    EXPECT_EQ(app().find<OptionView>(), nullptr);
}

TEST_F(OptionsMenuTest, NamesTheVariant) {
    for (const auto& [variant, name] :
         {std::pair{protocol::CLASSIC, "BELOTE CLASSIQUE"},
          {protocol::CLASSIC_WITH_ANNOUNCE, "BELOTE CLASSIQUE AVEC ANNONCES"},
          {protocol::COINCHE, "COINCHE AVEC ANNONCES"}}) {
        // A new launch for each variant, since openOverAGame() has to set out from the home
        // screen.
        launch();
        openOverAGame(variant);
        EXPECT_TRUE(app().shows(name)) << name;
    }
}

TEST_F(OptionsMenuTest, SeatsTheTeamsFromThePlayersPointOfView) {
    openOverAGame();
    // Moves the player's own seat to 1 and asks for a redraw. Seats then count on from there,
    // modulo 4: bottom 1, left 2, top 3, and right (1 + 3) % 4 = 0, where the human player's name
    // stands.
    app().bean<PlayerPos>().myPosition = 1;
    app().bus().dispatch(TableInfoEvent::UPDATE_PLAYERS_INFO);

    // The name is read from the last child of a seat, which must be a text field or the cast
    // throws.
    const auto nameAt = [](const Sprite& seat) {
        return dynamic_cast<const TextField&>(*seat.children().back()).text;
    };
    EXPECT_EQ(nameAt(menu().bottomPlayer()), "Robot 1");
    EXPECT_EQ(nameAt(menu().leftPlayer()), "Robot 2");
    EXPECT_EQ(nameAt(menu().topPlayer()), "Robot 3");
    EXPECT_EQ(nameAt(menu().rightPlayer()), "Joueur");
    EXPECT_LT(app().get("options_teamColorBar_red").x, app().get("options_teamColorBar_blue").x);
}

} // namespace
} // namespace belote
