// The bean provider of the request objects, the command queue and the response handlers.
#pragma once

#include "platform/wiring/Wiring.h"

namespace belote {

struct CommandPipelineConfig {
    /// Exposes the queue as the `protocol::ResponseReceiver`. The beans need the models and a
    /// `protocol::RequestReceiver`.
    static void addBeans(platform::Wiring& wiring);
};

} // namespace belote
