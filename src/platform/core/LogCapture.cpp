/*
 * Fills its lists through a log redirection whose callback holds this object's address, and whose
 * handle, declared last, is destroyed before the lists it writes to.
 */
#include "platform/core/LogCapture.h"

#include <algorithm>

namespace platform {

LogCapture::LogCapture()
    : _redirection(log::redirect([this](log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == log::Level::ERROR) {
              errors.emplace_back(line);
          }
      })) {}

bool LogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(
        lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace platform
