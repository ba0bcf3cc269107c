/*
 * Replaces placeholders in double braces and calculates the expressions in them.
 * replacePlaceholders only finds them and leaves their meaning to a callback; evaluate supplies a
 * variable's text or the result of simple arithmetic. Variables are text throughout and turn into
 * numbers only inside calculate.
 */
#include "baker/art/Template.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace belote {

namespace {

constexpr std::string_view OPEN = "{{";
constexpr std::string_view CLOSE = "}}";
constexpr auto NOWHERE = std::string_view::npos;

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be a number: "12px" is none.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

const std::string& lookUp(std::string_view name, const Variables& variables) {
    auto found = variables.find(name);
    // A prefix may stand for another: with suit = "hearts" and hearts.colour = "red",
    // "suit.colour" falls back to "hearts.colour" and gives "red". A direct definition wins.
    if (const auto dot = name.find('.'); found == variables.end() && dot != NOWHERE) {
        found =
            variables.find(lookUp(name.substr(0, dot), variables) + std::string(name.substr(dot)));
    }
    if (found == variables.end()) {
        throw std::runtime_error(fmt::format("unknown variable \"{}\"", name));
    }
    return found->second;
}

double calculate(std::string_view expression, const Variables& variables) {
    // Splitting at the last + or - first makes * and / bind tighter and groups from the left:
    // 20-2*3-1 becomes (20-2*3)-1 = 13. An operator needs an operand on both sides, so there are
    // no negative literals.
    for (const std::string_view operators : {"+-", "*/"}) {
        if (const auto at = expression.find_last_of(operators); at != NOWHERE) {
            const double left = calculate(expression.substr(0, at), variables);
            const double right = calculate(expression.substr(at + 1), variables);
            switch (expression[at]) {
            case '+': return left + right;
            case '-': return left - right;
            case '*': return left * right;
            default: return left / right;
            }
        }
    }
    if (const auto literal = toNumber(expression)) {
        return *literal;
    }
    if (const auto value = toNumber(lookUp(expression, variables))) {
        return *value;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a number", expression));
}

} // namespace

std::string replacePlaceholders(std::string_view text,
                                const std::function<std::string(const std::string&)>& resolve) {
    std::string result;
    for (auto close = text.find(CLOSE); close != NOWHERE; close = text.find(CLOSE)) {
        result += text.substr(0, close);
        text.remove_prefix(close + CLOSE.size());
        // The last opening before the first closing is the innermost, so "{{>{{svg}}}}" first
        // becomes "{{>card.svg}}" when svg is "card.svg", and then that file's text.
        const auto open = result.rfind(OPEN);
        if (open == NOWHERE) {
            throw std::runtime_error("a placeholder is closed but not opened");
        }
        result.replace(open, NOWHERE, resolve(result.substr(open + OPEN.size())));
    }
    result += text;
    if (result.find(OPEN) != NOWHERE) {
        throw std::runtime_error("a placeholder is opened but not closed");
    }
    return result;
}

std::string evaluate(std::string_view expression, const Variables& variables) {
    // Without an operator the variable's text is returned untouched, so it can be a colour or a
    // file name. A calculated value keeps at most six significant digits: 63/2 gives "31.5".
    if (expression.find_first_of("+-*/") == NOWHERE) {
        return lookUp(expression, variables);
    }
    return fmt::format("{:g}", calculate(expression, variables));
}

} // namespace belote
