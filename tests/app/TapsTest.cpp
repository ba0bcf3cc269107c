// What a player's clicks do when they are not one tap at a time: a double click, and the click
// that gives the window its focus back.
#include "client/CommandQueueManager.h"
#include "harness/TablePlayer.h"
#include "server/GameHelper.h"
#include "support/ScreenTest.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Display;
using platform::Key;
using Decision = TablePlayer::Decision;

/// Well within a double click, as a hand that means one click makes it.
constexpr platform::Duration DOUBLE_CLICK_GAP = 100ms;

class TapsTest : public ScreenTest {
protected:
    // Forgets earlier requests and listens on the GameHelper of the running application. Call it
    // after launch() and after the steps that lead to the tested click, so that only the requests
    // of that click are recorded.
    void watchRequests() {
        requests.clear();
        _requestListener = app().bean<GameHelper>().requestReceived.connect(
            [this](std::string_view name, const auto&) { requests.emplace_back(name); });
    }

    Rect bounds(std::string_view name) { return app().screenBounds(app().get(name)); }

    /// A point of the area over which a control shows now, and the control's own place there.
    std::optional<Point> pointOverAControl(const Rect& area) {
        for (const DisplayObject* control : app().liveControls()) {
            const Rect overlap = area.intersected(app().screenBounds(*control));
            // The middle of the shared area is tried. If the area spans x from 0 to 100 and the
            // control from 60 to 160, they share 60 to 100 and the point has x 80. A control
            // covered at that point is passed over, and the result is empty if none can be
            // reached.
            const Point point = overlap.centre();
            if (!overlap.isEmpty() && reaches(point, *control)) {
                return point;
            }
        }
        return std::nullopt;
    }

    static bool reaches(Point point, const DisplayObject& control) {
        // The hit may be a part inside the control, such as its label, so the search climbs
        // through the parents until it meets the control or runs out. A point that hits nothing
        // gives false.
        for (const DisplayObject* hit = Display::current().hitTest(point); hit != nullptr;
             hit = hit->parent()) {
            if (hit == &control) {
                return true;
            }
        }
        return false;
    }

    // Leaves a game only once it has been saved. Tapping play afterwards brings the popup with the
    // new-game button, which one of the cases below needs.
    void playUntilSaved() {
        startGame();
        app().advanceUntil([] { return savedGame().has_value(); });
        app().pressKey(Key::BACK);
        app().tap("popup_btn_quitGame");
    }

    Names requests;

private:
    // Declared after the list it fills, so it is destroyed first and the listener does not outlive
    // that list.
    platform::Handle _requestListener;
};

// Each first click opens a screen with a control just where the pointer is.
TEST_F(TapsTest, ADoubleClickOpensOnlyWhatItsFirstClickOpens) {
    struct Case {
        const char* name;
        bool tutorialSeen;
        // Brings a fresh launch to the screen that holds the control. It runs twice for each case,
        // so it must lead to the same place both times.
        std::function<void()> reach;
        std::string_view control;
        Names history;
    };
    const std::vector<Case> cases{
        {"play", true, [] {}, PLAY, {"home", "lobby"}},
        {"play before the tutorial", false, [] {}, PLAY, {"home", "lobby"}},
        {"the lobby's arrow", true, [this] { app().tap(PLAY); }, "singleplayer_btnBack", {"home"}},
        {"a new game",
         true,
         [this] {
             playUntilSaved();
             app().tap(PLAY);
         },
         "popup_btn_newGame",
         {"home", "lobby"}},
    };
    // Each case is played twice. The first run clicks once and looks for a point of the old
    // control where a control of the new screen now lies. The second run starts afresh and
    // double-clicks that very point, where a second click let through would press something.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        launch({.tutorialSeen = test.tutorialSeen});
        test.reach();
        const Rect first = bounds(test.control);
        app().tap(test.control);
        const auto point = pointOverAControl(first);
        ASSERT_TRUE(point);

        launch({.tutorialSeen = test.tutorialSeen});
        test.reach();
        // Confirms that the point also belongs to the first control. Otherwise the double click
        // would miss it and the history would prove nothing.
        ASSERT_TRUE(reaches(*point, app().get(test.control)));
        watchRequests();
        app().doubleTapAt(*point, DOUBLE_CLICK_GAP);
        // Leaves time for a screen or request that a stray second click might have set off to show
        // itself.
        app().advance(10s);
        EXPECT_EQ(app().history(), test.history);
        EXPECT_EQ(requests, Names());
    }
}

// The page opens in another window, which takes the focus only once the second click is in.
TEST_F(TapsTest, ADoubleClickOpensALinkOnce) {
    launch({.settings = {{"BELOTE_PUBLISHER", "Cartes & Cie"}}});
    app().doubleTapAt(bounds("btnMoreGames_fr").centre(), DOUBLE_CLICK_GAP);
    EXPECT_EQ(app().links.size(), 1);
}

TEST_F(TapsTest, ASlowerSecondClickIsATapOfItsOwn) {
    const Rect play = bounds(PLAY);
    // A trial visit to the lobby finds a point shared by play and a lobby control, and Back then
    // returns to home for the real clicks.
    app().tap(PLAY);
    const auto point = pointOverAControl(play);
    ASSERT_TRUE(point);
    app().pressKey(Key::BACK);

    app().tapAt(*point);
    // At 100 ms the second click is swallowed, at 400 ms it counts. It presses the lobby's control
    // and adds a third entry to home and lobby.
    app().advance(400ms);
    app().touch(platform::TouchPhase::BEGAN, *point);
    app().touch(platform::TouchPhase::ENDED, *point);
    app().advance(10s);
    EXPECT_EQ(app().history().size(), 3);
}

TEST_F(TapsTest, AClickJustAfterTheBackKeyIsATapOfItsOwn) {
    // The point is taken while play is still on screen, because the tap below leads away from it.
    const Point play = app().reachablePoint(app().get(PLAY)).value();
    app().tap(PLAY);
    // The key between the clicks is what sets them apart: the same point and the same short gap
    // would otherwise make a double click.
    app().pressKey(Key::BACK);
    app().advance(DOUBLE_CLICK_GAP);
    app().touch(platform::TouchPhase::BEGAN, play);
    app().touch(platform::TouchPhase::ENDED, play);
    EXPECT_EQ(app().history(), (Names{"home", "lobby"}));
}

TEST_F(TapsTest, TheClickThatBringsTheFocusBackOnlyBringsItBack) {
    struct Case {
        std::string_view control;
        Names history;
        Names requests;
    };
    // The two controls show their effect differently: passing sends a request and leaves the
    // history alone, while the options button adds a menu and sends nothing. Each row therefore
    // checks both lists.
    const std::vector<Case> cases{
        {"popup_btn_passer", {"home", "lobby", "game"}, {"game.passTurn"}},
        {"game_top_OptionsButton", {"home", "lobby", "game", "menu"}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.control);
        launch();
        TablePlayer player(app());
        player.startGame(protocol::CLASSIC);
        ASSERT_TRUE(player.playUntil(Decision::TURNED_CARD));
        watchRequests();

        const Point point = app().reachablePoint(app().get(test.control)).value();
        app().loseFocus();
        // The first tap restarts the display and unlocks the queue, but the control under it is
        // not pressed. The second tap, at the same point, does press it.
        app().tapAt(point);
        EXPECT_TRUE(Display::current().isStarted());
        EXPECT_FALSE(app().bean<CommandQueueManager>().singleSuspendLock);
        EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));
        EXPECT_EQ(requests, Names());

        app().tapAt(point);
        EXPECT_EQ(app().history(), test.history);
        EXPECT_EQ(requests, test.requests);
    }
}

// The popup comes over the table, or under the open menu: either way what was held is let go.
TEST_F(TapsTest, AControlHeldWhileAPopupOpensPressesNothing) {
    struct Case {
        std::string_view control;
        bool inTheMenu;
        Names history;
    };
    // A press that went through would show in either row: the options button would add a menu, and
    // the close button would remove the one that is open.
    const std::vector<Case> cases{
        {"game_top_OptionsButton", false, {"home", "lobby", "game", "popup"}},
        {"options_btnClose", true, {"home", "lobby", "game", "popup", "menu"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.control);
        launch();
        TablePlayer player(app());
        player.startGame(protocol::CLASSIC);
        ASSERT_TRUE(player.playUntil(Decision::TURNED_CARD));
        if (test.inTheMenu) {
            app().tap("game_top_OptionsButton");
        }

        const Point point = app().reachablePoint(app().get(test.control)).value();
        app().touch(platform::TouchPhase::BEGAN, point);
        // Opened through the bus while the finger is down, since a tap would itself disturb the
        // touch being held. The release comes at the unchanged point, so only the popup can cancel
        // the press.
        app().bus().dispatch(PopupEvent::OPEN, PopupType::WAITING_PLAYERS);
        app().touch(platform::TouchPhase::ENDED, point);
        EXPECT_EQ(app().history(), test.history);
    }
}

} // namespace
} // namespace belote
