// Building web addresses and forms, and judging the addresses that come from outside.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order in which they are sent.
using UrlFields = std::vector<std::pair<std::string, std::string>>;

/// Turns every byte but letters, digits and `-._~` into `%XX`.
[[nodiscard]] std::string percentEncode(std::string_view text);

/// What follows the `?` of an address: `name=value&name=value`, percent-encoded.
[[nodiscard]] std::string encodeQuery(const UrlFields& fields);

/// The body of a POST as an HTML form sends it: a query in which a space is a `+`.
[[nodiscard]] std::string encodeForm(const UrlFields& fields);

/// Whether the address is an http or https one, free of control characters.
[[nodiscard]] bool isWebAddress(std::string_view url);

/// Whether the address is a market one, free of control characters.
[[nodiscard]] bool isStoreAddress(std::string_view url);

} // namespace platform
