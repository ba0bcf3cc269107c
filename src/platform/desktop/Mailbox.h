// Carries calls from other threads to the game's thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class Mailbox {
public:
    using Call = std::function<void()>;

    /// `wake` is called on the posting thread after each post, to rouse the frame loop.
    explicit Mailbox(Call wake = [] {}) : _wake(std::move(wake)) {}

    /// May be called on any thread.
    void post(Call call);

    /// Runs the calls posted so far. An error that escapes one is logged.
    void deliver();

    /// Blocks until there is something to deliver.
    void wait();

    /// The same for no longer than the limit; tells whether there is something.
    bool waitFor(std::chrono::milliseconds limit);

private:
    Call _wake;
    std::mutex _mutex;
    std::condition_variable _posted;
    std::vector<Call> _calls;
};

} // namespace platform
