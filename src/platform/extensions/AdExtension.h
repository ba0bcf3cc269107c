// The native side of advertising, reached by named calls and heard through status events.
#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class AdExtension {
public:
    using Argument = std::variant<bool, int, std::string, std::vector<std::string>>;
    using Arguments = std::vector<Argument>;

    virtual ~AdExtension() = default;

    /// A call that creates an ad answers with its number: 0, 1, 2 and so on for each kind of ad.
    /// A call on an ad has that number as its first argument.
    virtual std::optional<int> call(std::string_view name, const Arguments& arguments) = 0;

    /// A code, "<origin>_<kind>", and a level, "<ad>_<view index>[_<error code>]". Raised between
    /// frames, never during a call.
    Signal<std::string_view, std::string_view> status;
};

} // namespace platform
