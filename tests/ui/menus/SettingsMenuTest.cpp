/*
 * Drives the settings menu through the running app by tapping its rows by their visible text. The
 * outcome is then read from the opened links, the web page data, the screen history and the stored
 * sound preference. A test starts from the home screen, opens the menu there and, after a restart,
 * has to open it again.
 */
#include "model/Const.h"
#include "model/ScreenModels.h"
#include "model/UserPreferences.h"
#include "services/DeviceIdentifier.h"
#include "support/AppTest.h"
#include "ui/home/HomeView.h"
#include "ui/menus/OptionsApplicationView.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;

class SettingsMenuTest : public AppTest {
protected:
    void open() { app().tap("main_btnSound_config"); }
    OptionsApplicationView& menu() { return *app().find<OptionsApplicationView>(); }
};

TEST_F(SettingsMenuTest, RowsLeadToTheStoreAndToThePages) {
    // The store id comes from a setting, which fixes the link expected below.
    launch({.settings = {{"BELOTE_STORE_APP_ID", "com.example.belote"}}});
    open();
    app().tap("J'aime!");
    EXPECT_EQ(app().links, Names{"market://details?id=com.example.belote"});

    for (const auto& [row, page] : {std::pair{"Règles de la Belote", "regras_fr_FR.html"},
                                    {"Jouer Seul", "jogando-sozinho_fr_FR.html"},
                                    {"Confidentialité", "termos_fr_FR.html"}}) {
        app().tap(row);
        EXPECT_EQ(app().bean<WebContainerData>().urlPage, page);
        EXPECT_TRUE(app().bean<WebContainerData>().isPageLocal);
        // Closing the page uncovers the menu again, where the next row is tapped.
        app().tap("webview_btn_close");
    }

    app().tap("config_btnBack");
    EXPECT_EQ(app().history(), Names{"home"});
}

TEST_F(SettingsMenuTest, TheFeedbackAddressHasItsValuesEscaped) {
    launch({.device = {.os = "Linux 6 & co"},
            .standIns = true,
            .settings = {{"BELOTE_WEB_HOST", "127.0.0.1:1"}}});
    open();
    app().tap("Envoyez des Commentaires");

    ASSERT_NE(deviceIdentifier(), "");
    EXPECT_FALSE(app().bean<WebContainerData>().isPageLocal);
    // A blank becomes %20 and an ampersand %26, so "Linux 6 & co" reads "Linux%206%20%26%20co".
    // Left as it is, the ampersand would end the value and start another parameter.
    EXPECT_EQ(app().bean<WebContainerData>().urlPage,
              "http://127.0.0.1:1/mobile/feedback/send.do?action=init&game=BELOTE&lang=fr_FR"
              "&appName=VODUVO_ZIDI_RIDURIZ&deviceModel=Linux%206%20%26%20co"
              "&deviceDimensions=720x1280&deviceId=" +
                  deviceIdentifier() +
                  "&osVersion=Linux%206%20%26%20co&appVersion=" + Const::getAppVersion());
}

TEST_F(SettingsMenuTest, TheVersionAndSoundRowsOnlyLightUpForAMoment) {
    open();
    for (const std::string& row : Names{"Sons", "Version: " + Const::getAppVersion()}) {
        app().tap(row);
        EXPECT_TRUE(menu().groupList().selection().has_value());
        app().advance(100ms);
        EXPECT_FALSE(menu().groupList().selection().has_value());
    }
    EXPECT_FALSE(UserPreferences::soundDisabled());
    EXPECT_EQ(app().history(), (Names{"home", "menu"}));

    // Closed while a row is lit.
    app().tap("Sons");
    app().pressKey(Key::BACK);
    // Gives a pending end of the highlight time to fire after its menu has gone.
    app().advance(1s);
    EXPECT_EQ(app().history(), Names{"home"});
}

TEST_F(SettingsMenuTest, TheSoundSwitchReachesTheHomeScreenAndSurvivesARestart) {
    open();
    // The switch is tapped by the label it shows, so "ON" turns the sound off.
    app().tap("ON");
    EXPECT_TRUE(UserPreferences::soundDisabled());
    EXPECT_TRUE(app().find<HomeView>()->soundButton().isSelected());
    EXPECT_FALSE(menu().groupList().selection().has_value());

    // Only a preference that was stored can still be off after this.
    app().restart();
    open();
    EXPECT_FALSE(menu().soundToggle().isOn());
    app().tap("OFF");
    EXPECT_FALSE(UserPreferences::soundDisabled());
    EXPECT_FALSE(app().find<HomeView>()->soundButton().isSelected());
}

} // namespace
} // namespace belote
