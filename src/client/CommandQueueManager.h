// The server answers a decision with a whole run of responses at once. This queue replays them one
// at a time, each when the one before has released it, so that a person can follow the game.
#pragma once

#include "platform/wiring/Wiring.h"
#include "protocol/Commands.h"

#include <deque>

namespace belote {

class BaseHandler;
class HandlerFactory;

/// Every method may be called from inside a running handler.
class CommandQueueManager : public platform::Bean, public protocol::ResponseReceiver {
public:
    void wire(platform::Wiring& wiring) override;

    void addCommand(std::string_view responseName, protocol::ResponseFrame frame) override;

    /// Clears `singleSuspendLock` and lets the queue go on.
    void singleResumeUnLock();

    /// Clears `endRoundAnim` and lets the queue go on.
    void endRoundAnimFinished();

    [[nodiscard]] bool hasWaitingResponses() const { return !_commandQueue.empty(); }

    /// Set while the application is in the background: no response starts.
    bool singleSuspendLock = false;
    /// Set while the card table sweeps a finished trick: no response starts.
    bool endRoundAnim = false;

private:
    struct CommandQueueItem {
        std::string name;
        protocol::ResponseFrame command;
    };

    void leaveTable(const CommandQueueItem& lobbyJoined);
    void unlockQueue();
    void runNextIfFree();
    void run(const CommandQueueItem& item);

    HandlerFactory* _handlerFactory = nullptr;
    std::deque<CommandQueueItem> _commandQueue;
    /// The responses that came before the first "gameJoined" of the run, which they will follow.
    std::vector<CommandQueueItem> _holdCommands;
    bool _gameJoined = false;
    /// A response has started and its release has not come yet.
    bool _queueLock = false;
    /// The handler of the response that started last: the only one that may release the queue.
    BaseHandler* _lastStarted = nullptr;
};

} // namespace belote
