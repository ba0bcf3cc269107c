/*
 * Escapes text for addresses and form bodies, and tests the scheme of an address. Both field
 * encoders share one routine and differ only in what a space becomes. Work is done byte by byte,
 * so UTF-8 text is escaped as its separate bytes.
 */
#include "platform/runtime/Url.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

constexpr char lowerCase(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

// The letter is folded first, so the list needs only lower case; `encode` still writes the byte in
// its own case.
constexpr bool isUnreserved(char byte) {
    constexpr std::string_view UNRESERVED = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
    return UNRESERVED.find(lowerCase(byte)) != std::string_view::npos;
}

// The unsigned parameter matters: as a signed char, a UTF-8 byte from 0x80 up would be negative
// and count as a control character.
constexpr bool isControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

std::string encode(std::string_view text, std::string_view space) {
    std::string encoded;
    for (const char byte : text) {
        if (isUnreserved(byte)) {
            encoded += byte;
        } else if (byte == ' ') {
            encoded += space;
        } else {
            // The cast gives two digits for bytes from 0x80 up, so "é" becomes "%C3%A9". A literal
            // "+" becomes "%2B" and cannot be mistaken for a form's space.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string encode(const UrlFields& fields, std::string_view space) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // A first field leaves at least "=" behind, so an empty name and value still get their "&"
        // before the next. The fields a = "1 2" and b = "&" give "a=1%202&b=%26" in a query,
        // "a=1+2&b=%26" in a form.
        encoded += (encoded.empty() ? "" : "&") + encode(name, space) + '=' + encode(value, space);
    }
    return encoded;
}

bool isAddress(std::string_view url, std::string_view prefix) {
    return url.size() > prefix.size() &&
           std::ranges::equal(url.substr(0, prefix.size()), prefix, {}, lowerCase) &&
           std::ranges::none_of(url, isControl);
}

} // namespace

std::string percentEncode(std::string_view text) {
    return encode(text, "%20");
}

std::string encodeQuery(const UrlFields& fields) {
    return encode(fields, "%20");
}

std::string encodeForm(const UrlFields& fields) {
    return encode(fields, "+");
}

bool isWebAddress(std::string_view url) {
    return isAddress(url, "http://") || isAddress(url, "https://");
}

bool isStoreAddress(std::string_view url) {
    return isAddress(url, "market://");
}

} // namespace platform
