/*
 * Runs jobs one after another on a thread and passes their completions through a second mailbox to
 * whoever polls. A job holds its completion only weakly: once that is gone, work not yet begun is
 * skipped, and `done` is not called for work already over.
 */
#include "platform/desktop/ThreadWorker.h"

#include <SDL.h>

namespace platform {
namespace {

/// Used and destroyed on the game's thread. The worker's thread only asks whether it is gone.
struct Completion : Pending {
    std::function<void()> done;
};

void complete(const std::weak_ptr<Completion>& weak) {
    if (const auto completion = lockActive(weak)) {
        // Cleared first, so the completion no longer counts as active while `done` runs.
        completion->active = false;
        completion->done();
    }
}

} // namespace

ThreadWorker::ThreadWorker(std::function<void()> wake)
    : _finished(std::move(wake)), _thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              _jobs.wait();
              _jobs.deliver();
          }
          SDL_TLSCleanup();
      }) {}

ThreadWorker::~ThreadWorker() {
    _thread.request_stop();
    // Wakes a waiting thread, so that it sees the stop request and can be joined.
    _jobs.post([] {});
}

Handle ThreadWorker::run(std::function<void()> work, std::function<void()> done) {
    auto completion = std::make_shared<Completion>();
    completion->done = std::move(done);
    _jobs.post([this, work = std::move(work), weak = std::weak_ptr(completion)] {
        if (!weak.expired()) {
            work();
            _finished.post([weak] { complete(weak); });
        }
    });
    return Handle(std::move(completion));
}

} // namespace platform
