// The device's identifier, as the installation report and the feedback page send it.
#pragma once

#include <string>

namespace belote {

/// Empty when its extension is missing or fails.
[[nodiscard]] std::string deviceIdentifier();

} // namespace belote
