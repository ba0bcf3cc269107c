// Cutting text up. The pieces are views of the text that was given.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

/// The text without the spaces, tabs and line ends at both of its ends.
[[nodiscard]] std::string_view trim(std::string_view text);

/// The pieces between the separators, the empty ones too.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);

} // namespace platform
