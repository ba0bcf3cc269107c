// What the engine throws at a request or a state that the rules make impossible.
#pragma once

#include <stdexcept>
#include <string>

namespace gameState {

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message, int code = 0)
        : std::runtime_error(message), _code(code) {}

    /// The seat or the phase that the message speaks of, if any; otherwise 0.
    [[nodiscard]] int code() const { return _code; }

private:
    int _code;
};

} // namespace gameState
