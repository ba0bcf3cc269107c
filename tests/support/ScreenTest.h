// What the tests of the screens around the table share.
#pragma once

#include "model/NavigationEvents.h"
#include "model/PersistentDataHelper.h"
#include "support/AppTest.h"

class ScreenTest : public AppTest {
protected:
    static constexpr std::string_view PLAY = "main_btnPlayNow";
    static constexpr std::string_view CLASSIC = "singleplayer_btn_beloteClassic";
    static constexpr std::string_view COINCHE = "singleplayer_btn_beloteCoinchee";
    static constexpr std::string_view CLICK = "SoundClickBtn";

    /// From a home screen without a saved game.
    void startGame(std::string_view variantButton = CLASSIC) {
        app().tap(PLAY);
        app().tap(variantButton);
    }

    [[nodiscard]] static std::optional<std::string> savedGame() {
        return belote::PersistentDataHelper::getData(belote::PersistentDataHelper::OFFLINE_MATCH);
    }

    void storeGame(std::string text) {
        app();
        belote::PersistentDataHelper::saveData(belote::PersistentDataHelper::OFFLINE_MATCH,
                                               std::move(text));
    }

    /// Counts the requests for a full-screen advertisement while the handle lives.
    platform::Handle countInterstitials(int& count) {
        return app().bus().on(belote::ScreenNavigationEvent::SUSPEND_APP_BANNER_FULLSCREEN,
                              [&count] { ++count; });
    }
};
