// How the server's commands pass the game on to one another and hand out their responses.
#pragma once

#include "platform/core/EventBus.h"
#include "protocol/Forward.h"

namespace belote {

/// Valid only while its event is being handled.
struct LocalResponse {
    std::string_view cmdName;
    const protocol::BeloteCommandDescriptor& cmd;
};

/// All but `RESPONSE` name the next step of the game.
struct LocalServerEvent {
    static constexpr platform::EventType<> START_MATCH{"startMatch"};
    static constexpr platform::EventType<> NOTIFY_TURN{"notifyTurn"};
    static constexpr platform::EventType<> CHOOSE_TRUMP{"chooseTrump"};
    static constexpr platform::EventType<> PASS_TURN{"passTurn"};
    static constexpr platform::EventType<> CHANGE_ROUND{"changeRound"};
    static constexpr platform::EventType<> CHOOSE_CONTRACT{"chooseContract"};
    static constexpr platform::EventType<> CHOOSE_ANNOUNCE{"chooseAnnounce"};
    static constexpr platform::EventType<> SHOW_ANNOUNCE{"showAnnounce"};
    static constexpr platform::EventType<> PLAY_CARD{"playCard"};
    static constexpr platform::EventType<> UPDATE_SCORE{"updateScore"};
    /// Carries whether the deal was cancelled.
    static constexpr platform::EventType<bool> END_MATCH{"endMatch"};
    static constexpr platform::EventType<> END_BELOTE_MATCH{"endBeloteMatch"};
    static constexpr platform::EventType<LocalResponse> RESPONSE{"offlineResponse"};
};

} // namespace belote
