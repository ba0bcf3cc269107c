// The calls through which the screens hand the player's decisions to the server. They check
// nothing. The server answers within the call, so response handlers may run before it returns, and
// an error with which the server refuses a request reaches the caller.
#pragma once

#include "platform/wiring/Wiring.h"
#include "protocol/Commands.h"

namespace belote::client {

class BaseRequest : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) override { wiring.inject(_gameHelper); }

protected:
    void send(std::string_view commandName,
              const protocol::BeloteCommandDescriptor& envelope) const {
        _gameHelper->send(commandName, envelope);
    }

private:
    protocol::RequestReceiver* _gameHelper = nullptr;
};

/// Leaves the table.
class AskToJoinLobbyRequest : public BaseRequest {
public:
    void execute() const;

private:
    static constexpr std::string_view commandName = protocol::RequestName::JOIN_LOBBY;
};

/// Joins a new game of a `BeloteVariant`, or the restored game whatever its variant.
class AskToJoinGameRequest : public BaseRequest {
public:
    void execute(int beloteVariant) const;

private:
    static constexpr std::string_view commandName = protocol::RequestName::JOIN_AS_PLAYER;
};

/// Passes, in a trump round or in the auction.
class PassTurnRequest : public BaseRequest {
public:
    void execute() const;

private:
    static constexpr std::string_view commandName = protocol::RequestName::PASS_TURN;
};

class ChooseTrumpRequest : public BaseRequest {
public:
    static constexpr int TURNED_CARD = -1;

    /// Takes trump in a `CardSuit`, or in that of the `TURNED_CARD`.
    void execute(int suit) const;

private:
    static constexpr std::string_view commandName = protocol::RequestName::CHOOSE_TRUMP;
};

class ChooseContractRequest : public BaseRequest {
public:
    static constexpr int NO_TRUMP = -1;
    static constexpr int ALL_TRUMP = 99;

    /// Bids in a `CardSuit`, `NO_TRUMP` or `ALL_TRUMP`.
    void makeContract(int value, int suit) const;
    /// A coinche.
    void doubleContract() const;
    /// A surcoinche.
    void confirmContract() const;

private:
    static constexpr std::string_view commandName = protocol::RequestName::CHOOSE_CONTRACT;
};

/// Declares the meld that was offered. Declining takes no request.
class ChooseAnnounceRequest : public BaseRequest {
public:
    void execute() const;

private:
    static constexpr std::string_view commandName = protocol::RequestName::CHOOSE_ANNOUNCE;
};

class PlayCardRequest : public BaseRequest {
public:
    void execute(const protocol::Card& card) const;

private:
    static constexpr std::string_view commandName = protocol::RequestName::PLAY_CARD;
};

} // namespace belote::client
