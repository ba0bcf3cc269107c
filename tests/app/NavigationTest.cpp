/*
 * Drives a running application through its event bus and its Back key, then compares two results:
 * the list of history entries and the view that lies topmost on the display. The two are checked
 * apart because they can differ, as when a popup has gone but its entry remains. Expectations
 * follow each dispatch with no clock step between, so the navigation has to be finished by the
 * time the dispatch returns.
 */
#include "client/CommandQueueManager.h"
#include "model/NavigationEvents.h"
#include "support/AppTest.h"
#include "ui/home/HomeView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/menus/OptionView.h"
#include "ui/menus/OptionsApplicationView.h"
#include "ui/popups/AbandonGamePopupView.h"
#include "ui/popups/NewGamePopupView.h"
#include "ui/popups/WaitingPlayersPopupView.h"

namespace belote {
namespace {

using platform::Key;
using Event = ScreenNavigationEvent;

class NavigationTest : public AppTest {
protected:
    void raise(Event::Request request) { app().bus().dispatch(request); }
    void open(PopupType type) { app().bus().dispatch(PopupEvent::OPEN, type); }

    template <class Menu>
    void openMenu() {
        // Each call makes a new menu object, so two calls for one Menu type hand over different
        // pointers. A refusal of the second one cannot rest on pointer identity.
        app().bus().dispatch(MenuEvent::OPEN_MENU, std::make_shared<Menu>());
    }

    /// Whether the view is the topmost of the display root.
    template <class View>
    bool onTop() {
        // An absent view gives false. A present one must have a parent, and counts as topmost when
        // it is the last of that parent's children, since later children are drawn over earlier
        // ones.
        const View* view = app().find<View>();
        return view != nullptr && view->parent()->children().back().get() == view;
    }
};

TEST_F(NavigationTest, AGameAlwaysLiesOnALobbyAndARawPopBuildsNothing) {
    raise(Event::NAVIGATE_TO_GAME_SCREENS);
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game"}));

    // The raw pop takes the game's entry without building the lobby that is now last. The next
    // ordinary back therefore removes the lobby's entry and shows home, and one more back with
    // home alone quits.
    raise(Event::RAW_NAVIGATION_HISTORY_BACK);
    EXPECT_EQ(app().find<LobbyView>(), nullptr);

    raise(Event::NAVIGATION_HISTORY_BACK);
    EXPECT_TRUE(onTop<HomeView>());
    EXPECT_FALSE(app().hasQuit());

    raise(Event::NAVIGATION_HISTORY_BACK);
    EXPECT_TRUE(app().hasQuit());
}

TEST_F(NavigationTest, RefusesASecondMenuAndAPopupOfAnOpenKind) {
    openMenu<OptionsApplicationView>();
    openMenu<OptionsApplicationView>();
    // Five opens follow in all, yet the history ends with two popup entries.
    open(PopupType::NEW_GAME_POPUP);
    open(PopupType::NEW_GAME_POPUP);
    open(static_cast<PopupType>(3));
    EXPECT_TRUE(onTop<NewGamePopupView>());
    open(PopupType::DEFAULT);
    open(PopupType::ABANDON_GAME_POPUP);
    EXPECT_EQ(app().history(), (Names{"home", "menu", "popup", "popup"}));

    // The menu's entry is taken from beneath the popups, which stay. The popup request below then
    // takes both popup entries at once.
    raise(Event::REMOVE_MENU_HISTORY);
    EXPECT_EQ(app().history(), (Names{"home", "popup", "popup"}));
    raise(Event::REMOVE_POPUP_HISTORY);
    EXPECT_EQ(app().history(), Names{"home"});
    EXPECT_TRUE(onTop<HomeView>());
}

TEST_F(NavigationTest, TheBackKeyClosesWhatIsSeenOnTop) {
    raise(Event::NAVIGATE_TO_GAME_SCREENS);
    openMenu<OptionView>();
    open(PopupType::ABANDON_GAME_POPUP);
    // Although opened last, this popup goes beneath the menu, while the abandon popup stays above
    // it. Back follows that display order and not the order of opening: first the abandon popup
    // closes, then the menu, and this popup is left.
    open(PopupType::WAITING_PLAYERS);
    EXPECT_TRUE(onTop<AbandonGamePopupView>());

    app().pressKey(Key::BACK);
    EXPECT_TRUE(onTop<OptionView>());
    app().pressKey(Key::BACK);
    EXPECT_TRUE(onTop<WaitingPlayersPopupView>());
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game", "popup"}));
}

// The end of a game takes the popups away and leaves their entries, which going back then passes.
TEST_F(NavigationTest, TheEndOfAGameClosesThePopupsAndGoingBackPassesTheirEntries) {
    raise(Event::NAVIGATE_TO_GAME_SCREENS);
    open(PopupType::WAITING_PLAYERS);
    raise(Event::NAVIGATE_TO_END_GAME_SCREENS);
    EXPECT_EQ(app().find<WaitingPlayersPopupView>(), nullptr);
    EXPECT_EQ(app().history(), (Names{"home", "lobby", "game", "popup", "endGame"}));

    raise(Event::RAW_NAVIGATION_HISTORY_BACK);
    // The raw pop has removed only endGame. This single back removes two entries, the leftover
    // popup and the game, and so lands on the lobby.
    raise(Event::NAVIGATION_HISTORY_BACK);
    EXPECT_EQ(app().history(), (Names{"home", "lobby"}));
    EXPECT_TRUE(onTop<LobbyView>());
    // The popup closed by the end of the game no longer counts as open, so the same kind can be
    // opened again.
    open(PopupType::WAITING_PLAYERS);
    EXPECT_TRUE(onTop<WaitingPlayersPopupView>());
}

TEST_F(NavigationTest, BlockedKeysDoNothing) {
    raise(Event::NAVIGATE_TO_LOBBY_SCREENS);
    raise(Event::BLOCK_NATIVE_BUTTON);
    app().pressKey(Key::BACK);
    EXPECT_EQ(app().history(), (Names{"home", "lobby"}));

    raise(Event::UNBLOCK_NATIVE_BUTTON);
    app().pressKey(Key::BACK);
    EXPECT_EQ(app().history(), Names{"home"});
}

TEST_F(NavigationTest, GoesBackToTheStartThroughMenusAndScreens) {
    raise(Event::NAVIGATE_TO_LOBBY_SCREENS);
    openMenu<OptionsApplicationView>();
    raise(Event::NAVIGATE_TO_HOME_SCREENS);

    // One request clears the menu and the screens gathered above, leaving a single home entry
    // however long the history was.
    raise(Event::NAVIGATION_HISTORY_BACK_START);

    EXPECT_EQ(app().history(), Names{"home"});
    EXPECT_EQ(app().find<OptionsApplicationView>(), nullptr);
    EXPECT_TRUE(onTop<HomeView>());
}

TEST_F(NavigationTest, TheGameIsPausedOutOfFocus) {
    // Losing focus has two effects that must go together: the command queue is locked and the
    // display stops. Regaining it has to undo both.
    app().loseFocus();
    EXPECT_TRUE(app().bean<CommandQueueManager>().singleSuspendLock);
    EXPECT_FALSE(platform::Display::current().isStarted());

    app().regainFocus();
    EXPECT_FALSE(app().bean<CommandQueueManager>().singleSuspendLock);
    EXPECT_TRUE(platform::Display::current().isStarted());
}

} // namespace
} // namespace belote
