// The native source of the device's identifier.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class DeviceIdExtension {
public:
    virtual ~DeviceIdExtension() = default;

    /// The same on every run for the same salt. Throws when it cannot be had.
    [[nodiscard]] virtual std::string identifier(std::string_view salt) = 0;
};

} // namespace platform
