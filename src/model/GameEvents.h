// What happened at the table, told on the shared bus. These events carry no data: whoever raises
// one has written the models or the preferences first.
#pragma once

#include "platform/core/EventBus.h"

namespace belote {

/// The table as a whole.
struct TableEvent {
    static constexpr platform::EventType<> START_DEAL{"start_deal"};
    static constexpr platform::EventType<> UPDATE_TABLE{"update_table"};
    static constexpr platform::EventType<> END_MATCH{"end_match"};
    static constexpr platform::EventType<> TRUMP_SELECTED{"trump_selected"};
    static constexpr platform::EventType<> SAVE_SINGLE_PLAYER_GAME{"save_game"};
    static constexpr platform::EventType<> UPDATE_TABLE_HINT{"update_table_hint"};
    static constexpr platform::EventType<> ADD_GAME_POPUP{"add_game_popup"};
    static constexpr platform::EventType<> REMOVE_GAME_POPUP{"remove_game_popup"};
    static constexpr platform::EventType<> ADD_END_MATCH_POPUP{"add_end_match_popup"};
};

/// The seats and their balloons.
struct PlayerSitEvent {
    static constexpr platform::EventType<> CREATE_PLAYERS{"create_players"};
    static constexpr platform::EventType<> UPDATE_PLAYERS{"update_players"};
    static constexpr platform::EventType<> CURRENT_DEALER{"current_dealer"};
    static constexpr platform::EventType<> START_TIMER{"start_timer"};
    static constexpr platform::EventType<> HIDE_TIMER{"hide_timer"};
    static constexpr platform::EventType<> PASSED_POS{"passed_pos"};
    static constexpr platform::EventType<> ANNOUNCE{"announce"};
    static constexpr platform::EventType<> ANNOUNCE_CARDS{"announce_cards"};
    static constexpr platform::EventType<> SHOW_CONTRACT{"show_contract"};
    static constexpr platform::EventType<> DISPLAY_PLAYER_CONTRACT{"display_player_contract"};
    static constexpr platform::EventType<> UPDATE_GAME_ID{"update_game_id"};
};

/// The cards.
struct PlayerDeckEvent {
    static constexpr platform::EventType<> ADD_CARDS{"add_card"};
    static constexpr platform::EventType<> PLAYED_CARD{"played_card"};
    static constexpr platform::EventType<> ANIMATE_LAST_TABLE_CARDS{"animate_last_table_cards"};
    static constexpr platform::EventType<> ALLOWED_CARDS{"allowed_cards"};
};

/// The score bar.
struct TableInfoEvent {
    static constexpr platform::EventType<> ADD_GAME_INFO{"add_game_info"};
    static constexpr platform::EventType<> UPDATE_SCORE{"update_score"};
    static constexpr platform::EventType<> UPDATE_ROUND_SCORE{"update_round_score"};
    static constexpr platform::EventType<> UPDATE_PLAYERS_INFO{"update_players_info"};
};

/// A preference of the in-game options menu has been stored.
struct OptionsGameEvent {
    static constexpr platform::EventType<> CHANGE_BACKGROUND_GAME{"change_background_game"};
    static constexpr platform::EventType<> CHANGE_SPEED_ANIMATION_GAME{
        "change_speed_animation_game"};
    static constexpr platform::EventType<> SHOW_HIDE_GAME_HINTS{"show_hide_game_hints"};
};

struct MuteSoundEvent {
    static constexpr platform::EventType<> TOGGLE_SOUND{"toggle_sound"};
};

struct EndBeloteMatchEvent {
    static constexpr platform::EventType<> END_GAME{"end_game"};
};

struct ChatMessageEvent {
    static constexpr platform::EventType<> NEW_MESSAGE{"new_message"};
    static constexpr platform::EventType<> CLOSE_CHAT{"close_chat"};
};

struct UserConnectionEvent {
    static constexpr platform::EventType<> AUTO_LOGIN{"auto_login"};
};

/// A response handler is done, and the next response may run.
struct CommandQueueEvent {
    static constexpr platform::EventType<> UNLOCK_QUEUE{"unlock"};
};

} // namespace belote
