// A worker with one thread, which takes the jobs in turn.
#pragma once

#include "platform/desktop/Mailbox.h"
#include "platform/runtime/Devices.h"

#include <thread>

namespace platform {

class ThreadWorker : public Worker {
public:
    /// `wake` is called, on the worker's thread, whenever `poll` has something to do.
    explicit ThreadWorker(std::function<void()> wake);
    ~ThreadWorker() override;

    Handle run(std::function<void()> work, std::function<void()> done) override;

    /// Completes the jobs whose work is over.
    void poll() { _finished.deliver(); }

private:
    Mailbox _jobs;
    Mailbox _finished;
    std::jthread _thread;
};

} // namespace platform
