/*
 * Cuts by searching for positions and copies no characters, so the results last only as long as
 * the caller's text.
 */
#include "platform/core/Text.h"

namespace platform {

std::string_view trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator counts too: "a,b," gives "a", "b" and an empty piece.
    pieces.push_back(text);
    return pieces;
}

} // namespace platform
