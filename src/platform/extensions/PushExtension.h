// The native side of push notifications. Its signals are raised between frames.
#pragma once

#include "platform/core/Signal.h"

#include <map>
#include <string>

namespace platform {

class PushExtension {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~PushExtension() = default;

    [[nodiscard]] virtual bool isPushSupported() const = 0;
    virtual void deviceReady() = 0;
    virtual void registerForPush() = 0;
    virtual void clearLocalNotifications() = 0;

    Signal<const std::string&> tokenGranted;
    /// With the error's message.
    Signal<const std::string&> permissionRefused;
    Signal<const Parameters&> pushReceived;
};

} // namespace platform
