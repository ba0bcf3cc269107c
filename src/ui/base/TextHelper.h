// Text fields whose box and size are given in design points.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

struct TextHelper {
    /// Centred vertically in its box.
    [[nodiscard]] static std::shared_ptr<TextField>
    getTextAsTextField(std::string text, double width, double height, const char* font, Color color,
                       double fontSize, platform::HAlign textAlign = platform::HAlign::CENTER) {
        auto field = std::make_shared<TextField>(
            platform::Size{BaseView::points(width), BaseView::points(height)}, std::move(text),
            platform::TextFormat{font, BaseView::points(fontSize), color});
        field->hAlign = textAlign;
        return field;
    }
};

} // namespace belote
