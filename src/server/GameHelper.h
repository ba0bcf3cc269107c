// The local server's router: it takes each request and each step to its command, and each response
// to the client. One request runs the game up to the player's next decision.
#pragma once

#include "platform/wiring/Wiring.h"
#include "protocol/Commands.h"

#include <map>

namespace belote {

struct LocalResponse;

class GameHelper : public platform::Bean, public protocol::RequestReceiver {
public:
    using Envelope = protocol::BeloteCommandDescriptor;

    // The requests it knows, by the piece of their names after "game.".
    static constexpr std::string_view joinLobby = "joinLobby";
    static constexpr std::string_view joinGame = "joinAsPlayer";
    static constexpr std::string_view chooseAnnounce = "chooseAnnounce";
    static constexpr std::string_view chooseTrump = "chooseTrump";
    static constexpr std::string_view chooseContract = "chooseContract";
    static constexpr std::string_view passTurn = "passTurn";
    static constexpr std::string_view playCard = "playCard";

    void wire(platform::Wiring& wiring) override;

    /// An unknown name is ignored. A request that the rules refuse is an `EngineError`.
    void send(std::string_view commandName, const Envelope& envelope) override;

    /// Tells of each request before its command runs.
    platform::Signal<std::string_view, const Envelope&> requestReceived;

private:
    using Route = std::function<void(const Envelope&)>;

    void routeRequests(const platform::Wiring& wiring);
    /// Frames a response and hands it to the client.
    void generateCommandResponse(const LocalResponse& response);

    std::map<std::string_view, Route> _routes;
    protocol::ResponseReceiver* _commandQueueManager = nullptr;
};

} // namespace belote
