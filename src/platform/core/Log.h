// The developer log: errors go to the standard error stream, trace lines too when verbose.
#pragma once

#include "platform/core/Handle.h"

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { TRACE, ERROR };

using Sink = std::function<void(Level, std::string_view)>;

void setVerbose(bool verbose);

/// Sends every line to the sink, in place of the standard error stream, while the handle lives.
Handle redirect(Sink sink);

void write(Level level, std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::TRACE, fmt::format(format, std::forward<Args>(args)...));
}

/// For what should never happen, or costs the player something: tests fail on these lines.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

/// Outside text, such as a reply's body, fit for a line of the log: cut to `limit` bytes, with
/// every byte that is not printable ASCII, such as a control byte or a terminal's escape, written
/// `\xNN`.
[[nodiscard]] std::string printable(std::string_view text, std::size_t limit = 200);

/// Runs the action and logs an error that escapes it, so that the game goes on.
void guarded(const std::function<void()>& action);

} // namespace platform::log
