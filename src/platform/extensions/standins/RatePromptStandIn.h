// Stands in for the rate prompt: it counts across runs and asks, but opens no store.
#pragma once

#include "platform/extensions/RatePromptExtension.h"

namespace platform {

class RatePromptStandIn : public RatePromptExtension {
public:
    [[nodiscard]] std::unique_ptr<RatePrompt> create(const RatePromptConfig& config) override;
};

} // namespace platform
