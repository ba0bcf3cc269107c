/*
 * Sends each line to the connected sinks or, while there are none, to standard error. The choice
 * is made anew for each line, so dropping the last redirect handle brings standard error back.
 */
#include "platform/core/Log.h"

#include "platform/core/Signal.h"

#include <cstdio>
#include <exception>

namespace platform::log {
namespace {

bool isVerbose = false;

Signal<Level, std::string_view>& sinks() {
    static Signal<Level, std::string_view> signal;
    return signal;
}

} // namespace

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

Handle redirect(Sink sink) {
    return sinks().connect(std::move(sink));
}

void write(Level level, std::string_view line) {
    // Sinks get trace lines too, whatever the verbose setting.
    if (sinks().hasListeners()) {
        sinks().emit(level, line);
    } else if (level == Level::ERROR || isVerbose) {
        // Unlike fmt::print, fputs does not throw when the stream is closed or its disk is full.
        const std::string_view prefix = level == Level::ERROR ? "error: " : "";
        std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
    }
}

std::string printable(std::string_view text, std::size_t limit) {
    std::string line;
    for (const char byte : text.substr(0, limit)) {
        const auto code = static_cast<unsigned char>(byte);
        // The backslash is escaped as well, so a line end, written \x0A, differs from those four
        // characters in the text, written \x5Cx0A.
        if (code < ' ' || code > '~' || byte == '\\') {
            line += fmt::format("\\x{:02X}", code);
        } else {
            line += byte;
        }
    }
    if (text.size() > limit) {
        // The count is of the whole text, not of the part cut off.
        line += fmt::format("... ({} bytes)", text.size());
    }
    return line;
}

void guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        error("{}", failure.what());
    }
}

} // namespace platform::log
