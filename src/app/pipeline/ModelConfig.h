// The bean provider of the client's models and the sound bank.
#pragma once

#include "platform/wiring/Wiring.h"

namespace belote {

struct ModelConfig {
    static void addBeans(platform::Wiring& wiring);
};

} // namespace belote
