// Collects the log's lines for as long as it lives, for tests and the developer programs.
#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace platform {

class LogCapture {
public:
    LogCapture();

    /// Whether some line, of either level, contains the text.
    [[nodiscard]] bool contains(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Handle _redirection;
};

} // namespace platform
