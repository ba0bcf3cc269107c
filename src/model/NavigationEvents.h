// The events through which screens, menus and popups are changed, and the hardware keys claimed.
#pragma once

#include "platform/core/EventBus.h"

#include <memory>

namespace platform {
class Bean;
class DisplayObject;
} // namespace platform

namespace belote {

/// What an entry of the navigation history stands for.
enum class HistoryEntryType { NAV_HISTORY_SCREEN, NAV_HISTORY_MENU, NAV_HISTORY_POPUP };

/// A key press, handed to the mediator that claimed the key on the top entry of the history.
struct KeyOverride {
    HistoryEntryType type = HistoryEntryType::NAV_HISTORY_SCREEN;
    /// Every claimant hears of the press; only this one acts.
    const platform::Bean* who = nullptr;
};

struct ScreenNavigationEvent {
    using Request = platform::EventType<>;
    using KeyClaim = platform::EventType<const platform::Bean*>;
    using KeyPress = platform::EventType<KeyOverride>;

    static constexpr Request NAVIGATE_TO_HOME_SCREENS{"navigate_to_home_screens"};
    static constexpr Request NAVIGATE_TO_LOBBY_SCREENS{"navigate_to_lobby_screens"};
    static constexpr Request NAVIGATE_TO_GAME_SCREENS{"navigate_to_game_screens"};
    static constexpr Request NAVIGATE_TO_TUTORIAL_SCREENS{"navigate_to_tutorial_screens"};
    static constexpr Request NAVIGATE_TO_END_GAME_SCREENS{"navigate_to_end_game_screens"};

    static constexpr Request NAVIGATION_HISTORY_BACK{"navigation_history_back"};
    /// Goes back without building the screen that is reached.
    static constexpr Request RAW_NAVIGATION_HISTORY_BACK{"raw_navigation_history_back"};
    static constexpr Request NAVIGATION_HISTORY_BACK_START{"navigation_history_back_start"};
    static constexpr Request REMOVE_MENU_HISTORY{"remove_menu_history"};
    static constexpr Request REMOVE_POPUP_HISTORY{"remove_popup_history"};

    /// The back key.
    static constexpr KeyClaim SET_NAVIGATION_HISTORY_OVERRIDE{"set_navigation_history_override"};
    static constexpr KeyPress NAVIGATION_HISTORY_OVERRIDE{"navigation_history_override"};
    /// The menu key.
    static constexpr KeyClaim SET_OPTIONS_MENU_OVERRIDE{"set_options_menu_override"};
    static constexpr KeyPress OPTIONS_MENU_OVERRIDE{"options_menu_override"};
    static constexpr Request BLOCK_NATIVE_BUTTON{"block_native_button"};
    static constexpr Request UNBLOCK_NATIVE_BUTTON{"unblock_native_button"};

    /// Asks for the full-screen advertisement.
    static constexpr Request SUSPEND_APP_BANNER_FULLSCREEN{"suspend_app_banner_fullscreen"};
};

struct MenuEvent {
    static constexpr platform::EventType<std::shared_ptr<platform::DisplayObject>> OPEN_MENU{
        "open_menu"};
};

enum class PopupType {
    DEFAULT = 0,
    WAITING_PLAYERS = 5,
    ABANDON_GAME_POPUP = 8,
    NEW_GAME_POPUP = 9,
    WEB_VIEW_POPUP = 15,
};

struct PopupEvent {
    static constexpr platform::EventType<PopupType> OPEN{"open"};
};

} // namespace belote
