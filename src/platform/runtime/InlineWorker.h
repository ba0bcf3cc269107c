// A worker without a thread: the work waits for the runtime's next turn, so runs are repeatable.
#pragma once

#include "platform/runtime/Runtime.h"

namespace platform {

class InlineWorker : public Worker {
public:
    Handle run(std::function<void()> work, std::function<void()> done) override {
        return Runtime::current().timers.after(Duration::zero(),
                                               [work = std::move(work), done = std::move(done)] {
                                                   work();
                                                   done();
                                               });
    }
};

} // namespace platform
