// How client and server reach each other: the names of the commands, the response frame, and the
// one method that each side offers to the other.
#pragma once

#include "protocol/Forward.h"

#include <string>
#include <string_view>

namespace com::tarvik::game::belote::protocol {

struct RequestName {
    static constexpr std::string_view JOIN_LOBBY = "game.joinLobby";
    static constexpr std::string_view JOIN_AS_PLAYER = "game.joinAsPlayer";
    static constexpr std::string_view CHOOSE_TRUMP = "game.chooseTrump";
    static constexpr std::string_view CHOOSE_CONTRACT = "game.chooseContract";
    static constexpr std::string_view CHOOSE_ANNOUNCE = "game.chooseAnnounce";
    static constexpr std::string_view PASS_TURN = "game.passTurn";
    static constexpr std::string_view PLAY_CARD = "game.playCard";
};

struct ResponseName {
    static constexpr std::string_view LOBBY_JOINED = "lobbyJoined";
    static constexpr std::string_view GAME_JOINED = "gameJoined";
    static constexpr std::string_view START_MATCH = "startMatch";
    static constexpr std::string_view NOTIFY_PLAYER_ACTION = "notifyPlayerAction";
    static constexpr std::string_view PASS_TURN = "passTurn";
    static constexpr std::string_view CHOOSE_TRUMP = "chooseTrump";
    static constexpr std::string_view CHOOSE_CONTRACT = "chooseContract";
    static constexpr std::string_view CHOOSE_ANNOUNCE = "chooseAnnounce";
    static constexpr std::string_view SHOW_ANNOUNCE = "showAnnounce";
    static constexpr std::string_view PLAY_CARD = "playCard";
    static constexpr std::string_view CHANGE_ROUND = "changeRound";
    static constexpr std::string_view UPDATE_MATCH_SCORE = "updateMatchScore";
    static constexpr std::string_view END_MATCH = "endMatch";
    static constexpr std::string_view END_BELOTE_MATCH = "endBeloteMatch";
};

/// A response as it was when the server raised it, however long it then waits for the client.
struct ResponseFrame {
    /// The envelope, encoded length-delimited.
    std::string cmdData;
};

[[nodiscard]] ResponseFrame writeFrame(const BeloteCommandDescriptor& envelope);
[[nodiscard]] BeloteCommandDescriptor readFrame(const ResponseFrame& frame);

/// The server, as the client sees it.
class RequestReceiver {
public:
    virtual ~RequestReceiver() = default;

    /// Every response up to the player's next decision has been raised when this returns.
    virtual void send(std::string_view commandName, const BeloteCommandDescriptor& envelope) = 0;
};

/// The client, as the server sees it.
class ResponseReceiver {
public:
    virtual ~ResponseReceiver() = default;

    /// The response may be handled before this returns, and its handler may send a request.
    virtual void addCommand(std::string_view responseName, ResponseFrame frame) = 0;
};

} // namespace com::tarvik::game::belote::protocol
