/*
 * Queues calls under a mutex and runs them outside it; a post both signals a blocked wait and
 * calls the wake hook.
 */
#include "platform/desktop/Mailbox.h"

#include "platform/core/Log.h"

namespace platform {

void Mailbox::post(Call call) {
    {
        const std::scoped_lock lock(_mutex);
        _calls.push_back(std::move(call));
    }
    _posted.notify_one();
    _wake();
}

void Mailbox::deliver() {
    std::unique_lock lock(_mutex);
    const std::vector<Call> calls = std::exchange(_calls, {});
    // Unlocked before the calls run, so that one may post another, which is left for the next
    // delivery.
    lock.unlock();
    for (const Call& call : calls) {
        log::guarded(call);
    }
}

void Mailbox::wait() {
    std::unique_lock lock(_mutex);
    _posted.wait(lock, [this] { return !_calls.empty(); });
}

bool Mailbox::waitFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _posted.wait_for(lock, limit, [this] { return !_calls.empty(); });
}

} // namespace platform
