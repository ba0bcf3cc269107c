// Fills in the {{placeholders}} of the SVG sources; assets/README.md describes them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace belote {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each placeholder, innermost first, by what `resolve` gives for its content.
[[nodiscard]] std::string
replacePlaceholders(std::string_view text,
                    const std::function<std::string(const std::string&)>& resolve);

/// The value of `name`, of `name.field` or of a sum of products such as `h/2-size*0.3`.
/// Where `tone` is "blue", `tone.dark` means `blue.dark`. Throws on an unknown name.
[[nodiscard]] std::string evaluate(std::string_view expression, const Variables& variables);

} // namespace belote
