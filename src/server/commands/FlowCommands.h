// The commands that carry a game from the lobby to its end.
#pragma once

#include "platform/core/RandomSource.h"
#include "server/commands/BaseCommand.h"

namespace belote {

struct ProfileData;

/// Leaves the table, which makes the server ready for a new game.
class LobbyJoinCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::LOBBY_JOINED;

    void doJoin();
};

/// Seats the player and three computer players, or resumes the game that has just been restored.
class GameJoinCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::GAME_JOINED;

    void wire(platform::Wiring& wiring) override;
    void doJoin(const Envelope& data);

private:
    void setUpGame(int variantNumber);

    ProfileData* _profile = nullptr;
};

class StartMatchCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::START_MATCH;

    /// All the luck of the game comes from this source.
    explicit StartMatchCommand(platform::RandomSource random) : _random(std::move(random)) {}

    void dealCards();

private:
    platform::RandomSource _random;
};

/// Tells whose turn it is. A computer player then acts; for the player, the server waits.
class NotifyPlayerActionCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::NOTIFY_PLAYER_ACTION;

    void notify();
};

/// Runs after a join and after every trick.
class UpdateMatchScoreCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::UPDATE_MATCH_SCORE;

    void updateScore();
};

class ChangeRoundCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::CHANGE_ROUND;

    void changeRound();
};

/// Ends a deal, and goes on to the next or to the end of the game.
class EndMatchCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::END_MATCH;

    void endMatch(bool isCanceledMatch);
};

class EndBeloteMatchCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::END_BELOTE_MATCH;

    void endBeloteMatch();
};

} // namespace belote
