// A window on content that is higher than itself, scrolled by dragging and by the wheel.
#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace platform {

class ScrollView : public Sprite {
public:
    /// Children go in here, from y = 0 down.
    [[nodiscard]] Sprite& content() const { return *_content; }

    [[nodiscard]] double scrollPosition() const { return -_content->y; }
    [[nodiscard]] double maxScrollPosition() const;
    void scrollTo(double position);

    /// Where the bar is drawn, in the view's own units; none while there is nothing to scroll.
    [[nodiscard]] std::optional<Rect> barBounds() const;
    /// How far in from the right edge the bar reaches, with a gap as wide as half the bar on
    /// either side of it: content that must stay clear of the bar leaves that much free.
    [[nodiscard]] double barRoom() const;

    [[nodiscard]] Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;
    void paint(Painter& painter) const override;
    void onTouch(TouchEvent& event) override;
    bool onWheel(double notchesDown) override;

private:
    struct Drag {
        double startY;
        double startPosition;
        bool scrolling = false;
    };

    /// A length that looks and feels the same on the stage and on the native layer.
    [[nodiscard]] double shareOfScreen(double share) const;

    std::shared_ptr<Sprite> _content = add<Sprite>();
    Size _size;
    std::optional<Drag> _drag;
};

} // namespace platform
