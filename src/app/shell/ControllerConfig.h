// The bean provider of the navigation and the cross-promotion.
#pragma once

#include "platform/wiring/Wiring.h"

namespace belote {

struct ControllerConfig {
    static void addBeans(platform::Wiring& wiring);
};

} // namespace belote
