// The bean provider of the mediators.
#pragma once

#include "platform/wiring/Wiring.h"

namespace belote {

struct MediatorsConfig {
    static void addBeans(platform::Wiring& wiring);
};

} // namespace belote
