/*
 * Breaks text into lines, shrinks the font until they fit the box, and draws them. The result is
 * kept in a Layout together with the inputs it was made from. Each use goes through `layout()`,
 * which compares those inputs with the public fields and rebuilds on a difference, so setters need
 * not announce changes. Alignment is worked out afresh on each call and is no part of that
 * comparison.
 */
#include "platform/display/TextField.h"

#include "platform/display/Font.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Lets a text fit a box that was cut to its measured size, whatever the rounding.
constexpr double SLACK = 1e-6;
constexpr double SHRINK_STEP = 0.97;
constexpr double SMALLEST_SHRINK = 0.4;

struct Line {
    std::u32string characters;
    double width = 0;
};

/// Breaks a paragraph at spaces; a word wider than the limit gets a line to itself.
void wrap(std::u32string_view paragraph, const Font& font, double limit, std::vector<Line>& lines) {
    // `end` closes the words known to fit and `next` adds one more. If five characters fit, "aa bb
    // cc" grows to "aa bb", which is pushed when "cc" proves too much.
    std::size_t end = std::min(paragraph.find(U' '), paragraph.size());
    while (end < paragraph.size()) {
        const std::size_t next = std::min(paragraph.find(U' ', end + 1), paragraph.size());
        if (font.measure(paragraph.substr(0, next)) > limit + SLACK) {
            lines.push_back({std::u32string(paragraph.substr(0, end))});
            paragraph.remove_prefix(end + 1);
            // The word that did not fit now leads the rest and is taken unmeasured, so even one
            // wider than the limit makes progress.
            end = next - end - 1;
        } else {
            end = next;
        }
    }
    lines.push_back({std::u32string(paragraph)});
}

std::vector<Line> breakLines(std::u32string_view text, const Font& font, double limit) {
    std::vector<Line> lines;
    // The `<=` gives an empty text, or one that ends in a line feed, a last empty line. There is
    // thus at least one line, which `arrange` needs to take a maximum.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        wrap(text.substr(start, end - start), font, limit, lines);
        start = end + 1;
    }
    for (Line& line : lines) {
        line.width = font.measure(line.characters);
    }
    return lines;
}

/// How far to move something so that it stands at the start, middle or end of the free room.
double offsetFor(HAlign align, double freeRoom) {
    // Relies on the order of HAlign: a free room of 40 gives 0, 20 or 40. A negative room moves
    // text that is too wide to the left.
    return freeRoom * static_cast<int>(align) / 2;
}

} // namespace

// The members' order matters, as `layout()` fills the first five by position.
struct TextField::Layout {
    // What it was made from.
    std::string text;
    TextFormat format;
    Size box;
    bool wordWrap;

    Font font;
    std::vector<Line> lines;
    Size size;

    void arrange(std::u32string_view characters) {
        lines = breakLines(characters, font, wordWrap ? box.width : HUGE_VAL);
        size = {std::ranges::max(lines, {}, &Line::width).width,
                font.lineHeight() * static_cast<double>(lines.size())};
    }

    // A single line may be higher than the box, but its width must fit.
    [[nodiscard]] bool fits() const {
        return size.width <= box.width + SLACK &&
               (lines.size() == 1 || size.height <= box.height + SLACK);
    }
};

TextField::TextField(Size box, std::string text, TextFormat format)
    : text(std::move(text)), format(std::move(format)), _box(box) {}

TextField::~TextField() = default;

// The reference holds until a call finds changed inputs and replaces the layout.
const TextField::Layout& TextField::layout() const {
    if (_layout && _layout->text == text && _layout->format == format && _layout->box == _box &&
        _layout->wordWrap == wordWrap) {
        return *_layout;
    }
    const Font font = Fonts::current().get(format.font, format.size, format.bold);
    _layout = std::make_unique<Layout>(Layout{text, format, _box, wordWrap, font});
    const std::u32string characters = decodeUtf8(text);
    _layout->arrange(characters);
    // The size is tested before each step, so the last step may end a little below the limit:
    // 0.401 of the em becomes 0.389.
    while (!_layout->fits() && _layout->font.em() > font.em() * SMALLEST_SHRINK) {
        _layout->font = _layout->font.scaled(SHRINK_STEP);
        _layout->arrange(characters);
    }
    return *_layout;
}

Size TextField::textSize() const {
    return layout().size;
}

Rect TextField::textBounds() const {
    const Size size = textSize();
    const Rect box = localBounds();
    return {offsetFor(hAlign, box.width - size.width), (box.height - size.height) / 2, size.width,
            size.height};
}

// Takes the size as wrapped and shrunk in the old box.
void TextField::fitToText(double extraWidth, double extraHeight) {
    const Size size = textSize();
    _box = {size.width + extraWidth, size.height + extraHeight};
}

void TextField::paint(Painter& painter) const {
    const Rect area = textBounds();
    const Font& font = layout().font;
    double top = area.y;
    for (const Line& line : layout().lines) {
        // The block's offset and the line's add up: in a box of 100, a centred line of 40 in a
        // block of 80 starts at 10 + 20 = 30.
        const double left = area.x + offsetFor(hAlign, area.width - line.width);
        font.draw(painter, line.characters, {left, top}, format.color);
        top += font.lineHeight();
    }
}

} // namespace platform
