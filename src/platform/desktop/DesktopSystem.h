// The desktop's browser and screen saver.
#pragma once

#include "platform/runtime/Devices.h"

namespace platform {

/// The address at which a browser shows a link: a web address itself, or the store's page for a
/// market address that names an application or a publisher. Nothing for any other link.
[[nodiscard]] std::optional<std::string> browserAddress(std::string_view link);

class DesktopSystem : public System {
public:
    void openLink(const std::string& url) override;
    void keepAwake() override;

private:
    Handle _activated;
    Handle _deactivated;
};

} // namespace platform
