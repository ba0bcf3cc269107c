/*
 * Asks the extension for the device's identifier and turns a missing extension or a thrown
 * failure, which is logged, into an empty string.
 */
#include "services/DeviceIdentifier.h"

#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"

namespace belote {

std::string deviceIdentifier() {
    try {
        const auto extension = platform::Extensions::current().deviceId;
        return extension ? extension->identifier("") : std::string();
    } catch (const std::exception& failure) {
        platform::log::trace("No device identifier: {}", failure.what());
        return {};
    }
}

} // namespace belote
