// A text that is as large as it needs to be.
#pragma once

#include "platform/display/TextField.h"

#include <limits>

namespace platform {

/// Its size follows its text. `setWidth` only sets a limit, beyond which the text shrinks, or
/// wraps if `wordWrap` is set.
class Label : public TextField {
public:
    Label(std::string text, TextFormat format)
        : TextField({UNLIMITED, UNLIMITED}, std::move(text), std::move(format)) {
        wordWrap = false;
    }

    [[nodiscard]] Rect localBounds() const override {
        const Size size = textSize();
        return {0, 0, size.width, size.height};
    }

private:
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
};

} // namespace platform
