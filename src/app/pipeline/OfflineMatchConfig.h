// The bean provider of the local game server and of the one match on which it plays.
#pragma once

#include "platform/wiring/Wiring.h"

namespace belote {

struct OfflineMatchConfig {
    /// Exposes the server as the `protocol::RequestReceiver`. The beans need the `ProfileData` and
    /// a `protocol::ResponseReceiver`.
    static void addBeans(platform::Wiring& wiring);
};

} // namespace belote
