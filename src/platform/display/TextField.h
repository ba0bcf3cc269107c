// Text in a box: wrapped, aligned, and made smaller when it would not fit.
#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>

namespace platform {

struct TextFormat {
    /// The short name of a registered font.
    std::string font;
    double size = 12;
    Color color = BLACK;
    bool bold = false;

    bool operator==(const TextFormat&) const = default;
};

enum class HAlign { LEFT, CENTER, RIGHT };

/// Centred vertically. Lines break at spaces and line feeds. The text shrinks when a word is wider
/// than the box, or when it takes several lines and they are higher than the box.
class TextField : public DisplayObject {
public:
    TextField(Size box, std::string text, TextFormat format);
    ~TextField() override;

    /// Where the text itself stands, in the field's own coordinates.
    [[nodiscard]] Rect textBounds() const;

    /// Makes the box as large as the text, plus the extra width and height.
    void fitToText(double extraWidth = 0, double extraHeight = 0);

    [[nodiscard]] Rect localBounds() const override { return {0, 0, _box.width, _box.height}; }
    void setWidth(double width) override { _box.width = width; }
    void setHeight(double height) override { _box.height = height; }
    void paint(Painter& painter) const override;

    std::string text;
    TextFormat format;
    HAlign hAlign = HAlign::CENTER;
    /// Without it a text that is too wide shrinks on its one line.
    bool wordWrap = true;

protected:
    [[nodiscard]] Size textSize() const;

private:
    struct Layout;

    [[nodiscard]] const Layout& layout() const;

    Size _box;
    mutable std::unique_ptr<Layout> _layout;
};

} // namespace platform
