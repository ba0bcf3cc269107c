// Registers the device for push notifications. The game uses neither the token nor the pushes.
#pragma once

#include "platform/core/Handle.h"

#include <vector>

namespace platform {
class Runtime;
}

namespace belote {

class PushController {
public:
    [[nodiscard]] static PushController& instance();

    /// Only the first call of a run does anything.
    void initialize();

private:
    friend class platform::Runtime;

    PushController() = default;

    bool _initialized = false;
    std::vector<platform::Handle> _listeners;
};

} // namespace belote
