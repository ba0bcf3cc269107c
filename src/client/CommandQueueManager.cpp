#include "client/CommandQueueManager.h"

#include "client/handlers/HandlerFactory.h"
#include "model/GameEvents.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>

namespace belote {
namespace {

using protocol::ResponseName;

/// What a networked server says outside any game. These would not wait their turn, and nothing
/// here handles them.
constexpr std::array<std::string_view, 5> IMMEDIATE_NAMES{
    "poong", "chatMessage", "connectToAnotherServerResponse", "invalidClientVersion", "zoneJoined"};

} // namespace

void CommandQueueManager::wire(platform::Wiring& wiring) {
    wiring.inject(_handlerFactory);
    wiring.handle(CommandQueueEvent::UNLOCK_QUEUE, [this] { unlockQueue(); });
}

void CommandQueueManager::addCommand(std::string_view responseName, protocol::ResponseFrame frame) {
    if (std::ranges::find(IMMEDIATE_NAMES, responseName) != IMMEDIATE_NAMES.end()) {
        return;
    }
    CommandQueueItem item{std::string(responseName), std::move(frame)};
    if (responseName == ResponseName::LOBBY_JOINED) {
        leaveTable(item);
        return;
    }
    _gameJoined = _gameJoined || responseName == ResponseName::GAME_JOINED;
    if (!_gameJoined) {
        _holdCommands.push_back(std::move(item));
        return;
    }
    _commandQueue.push_back(std::move(item));
    std::ranges::move(_holdCommands, std::back_inserter(_commandQueue));
    _holdCommands.clear();
    runNextIfFree();
}

void CommandQueueManager::singleResumeUnLock() {
    singleSuspendLock = false;
    runNextIfFree();
}

void CommandQueueManager::endRoundAnimFinished() {
    endRoundAnim = false;
    runNextIfFree();
}

/// What still waits belongs to the game that was left. The answer itself waits for no lock and
/// takes none: its handler may join the next game.
void CommandQueueManager::leaveTable(const CommandQueueItem& lobbyJoined) {
    _commandQueue.clear();
    _queueLock = false;
    run(lobbyJoined);
}

void CommandQueueManager::unlockQueue() {
    _queueLock = false;
    runNextIfFree();
}

void CommandQueueManager::runNextIfFree() {
    if (_commandQueue.empty() || _queueLock || singleSuspendLock || endRoundAnim) {
        return;
    }
    _queueLock = true;
    const auto item = std::move(_commandQueue.front());
    _commandQueue.pop_front();
    run(item);
}

void CommandQueueManager::run(const CommandQueueItem& item) {
    // A release that an earlier response still owes would free the queue under this one.
    if (_lastStarted != nullptr) {
        _lastStarted->cancelRelease();
    }
    _lastStarted = _handlerFactory->handler(item.name);
    if (_lastStarted != nullptr) {
        _lastStarted->processResponse(item.command);
    } else {
        platform::log::error("No handler takes the response \"{}\"", item.name);
        unlockQueue();
    }
}

} // namespace belote
