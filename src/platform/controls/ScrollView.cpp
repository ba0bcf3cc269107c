/*
 * Scrolls by moving the content upwards: its `y` is minus the scroll position, which is stored
 * nowhere else. Drags and the wheel both end in `scrollTo`, which clamps to the current overhang.
 * The bar is worked out from the same numbers at each paint. Lengths that are shares of the screen
 * need the view to be on a stage.
 */
#include "platform/controls/ScrollView.h"

#include "platform/display/Display.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Shares of the screen's height.
constexpr double DRAG_THRESHOLD = 0.01;
constexpr double WHEEL_STEP = 0.06;
constexpr double BAR_WIDTH = 0.005;
constexpr double SHORTEST_BAR = 0.03;

/// The bar shows whenever there is something to scroll.
constexpr Color BAR_COLOR = 0x808080;
constexpr double BAR_ALPHA = 0.7;
/// Content that overhangs by less is as high as the view, but for rounding.
constexpr double SLACK = 0.01;

} // namespace

double ScrollView::maxScrollPosition() const {
    const double overhang = _content->localBounds().bottom() - _size.height;
    return overhang > SLACK ? overhang : 0;
}

void ScrollView::scrollTo(double position) {
    // With content 500 high in a view of 200, a position of 350 is cut to 300 and one of -20 to 0.
    _content->y = -std::clamp(position, 0.0, maxScrollPosition());
}

std::optional<Rect> ScrollView::barBounds() const {
    const double range = maxScrollPosition();
    if (range == 0) {
        return std::nullopt;
    }
    const double width = shareOfScreen(BAR_WIDTH);
    // The bar is to the view as the view is to the content: a view of 200 with a range of 300
    // gives 200 * 200 / 500 = 80, and its top then travels from 0 to 120.
    const double length =
        std::max(shareOfScreen(SHORTEST_BAR), _size.height * _size.height / (_size.height + range));
    const double top = (_size.height - length) * scrollPosition() / range;
    return Rect{_size.width - 1.5 * width, top, width, length};
}

double ScrollView::barRoom() const {
    return 2 * shareOfScreen(BAR_WIDTH);
}

void ScrollView::setWidth(double width) {
    _size.width = width;
    clipRect = localBounds();
}

void ScrollView::setHeight(double height) {
    _size.height = height;
    clipRect = localBounds();
    // A higher view has a smaller range, so the old position is clamped again.
    scrollTo(scrollPosition());
}

DisplayObject* ScrollView::hitTest(Point point) {
    DisplayObject* child = Sprite::hitTest(point);
    // Gaps between the children hit the view itself, so a drag can begin there too.
    return child != nullptr ? child : DisplayObject::hitTest(point);
}

void ScrollView::paint(Painter& painter) const {
    const Painter::State own = painter.state;
    Sprite::paint(painter);
    if (const auto bar = barBounds()) {
        // The bar is drawn with the state the view started with, whatever painting the children
        // left behind.
        painter.state = own;
        painter.state.alpha *= BAR_ALPHA;
        painter.fill(*bar, BAR_COLOR);
    }
}

void ScrollView::onTouch(TouchEvent& event) {
    const double fingerY = transformTo(nullptr).unapply(event.position).y;
    if (event.phase == TouchPhase::BEGAN && maxScrollPosition() > 0) {
        _drag = Drag{fingerY, scrollPosition()};
    } else if (event.phase != TouchPhase::MOVED) {
        _drag.reset();
    } else if (_drag) {
        const double distance = _drag->startY - fingerY;
        // Up to the threshold the touch stays with the child, so a slightly shaky tap still works.
        // Once scrolling, the finger may return to its start without ending the drag.
        if (!_drag->scrolling && std::abs(distance) > shareOfScreen(DRAG_THRESHOLD)) {
            _drag->scrolling = true;
            Display::current().takeOverTouch(*this);
        }
        if (_drag->scrolling) {
            // Measured from the start of the drag, not from the last move: from position 50, a
            // finger going from 300 up to 260 gives 90.
            scrollTo(_drag->startPosition + distance);
        }
    }
}

bool ScrollView::onWheel(double notchesDown) {
    scrollTo(scrollPosition() + notchesDown * shareOfScreen(WHEEL_STEP));
    return true;
}

double ScrollView::shareOfScreen(double share) const {
    // Dividing by the scale turns a stage length into the view's units: 0.01 of a stage 1000 high
    // is 10, or 5 units at scale 2.
    return stage()->size.height * share / transformTo(nullptr).largestScale();
}

} // namespace platform
