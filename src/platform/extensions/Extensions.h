// The native extensions of this run. A real service plugs in by filling its slot before start-up.
#pragma once

#include "platform/extensions/AdExtension.h"
#include "platform/extensions/AnalyticsExtension.h"
#include "platform/extensions/DeviceIdExtension.h"
#include "platform/extensions/PushExtension.h"
#include "platform/extensions/RatePromptExtension.h"
#include "platform/extensions/SocialExtension.h"
#include "platform/runtime/Runtime.h"

namespace platform {

/// An empty slot, as each is at first, is an extension that the device does not support.
struct Extensions {
    [[nodiscard]] static Extensions& current() { return Runtime::single<Extensions>(); }

    std::shared_ptr<AdExtension> ads;
    std::shared_ptr<AnalyticsExtension> analytics;
    std::shared_ptr<DeviceIdExtension> deviceId;
    std::shared_ptr<PushExtension> push;
    std::shared_ptr<RatePromptExtension> ratePrompt;
    std::shared_ptr<SocialExtension> social;
};

} // namespace platform
