#include "platform/display/Display.h"

#include "platform/core/Log.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// A press this soon after a tap, at its place, may be the second press of a double tap: it is one
/// when it would reach something new, and otherwise a tap of its own. A phone counts 300 ms from
/// the lift of the finger; a desktop 400 to 500 ms from press to press, which comes to about the
/// same once the first click has been held.
constexpr Duration DOUBLE_TAP_TIME = 300ms;

/// How far apart the two presses of a double tap may land, 2 mm: a mouse clicks twice on one pixel
/// and a finger taps twice within that, while two buttons clicked in turn lie further apart, as do
/// the strips of the cards in a hand.
constexpr double DOUBLE_TAP_SPAN_INCHES = 0.08;

bool isWithinDoubleTapSpan(Point from, Point to) {
    const Point gap = to - from;
    const double span = DOUBLE_TAP_SPAN_INCHES * Runtime::current().options.capabilities.screenDpi;
    return std::hypot(gap.x, gap.y) <= span;
}

/// The object and its ancestors below `upTo`, kept alive while an event goes through them.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* object,
                                                    const DisplayObject* upTo = nullptr) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (; object != nullptr && object != upTo; object = object->parent()) {
        chain.push_back(object->shared_from_this());
    }
    return chain;
}

bool takesTouches(DisplayObject& object) {
    return object.stage() != nullptr &&
           std::ranges::all_of(chainOf(&object), [](const auto& link) { return link->touchable; });
}

Point inUnitsOf(const Stage* stage, Point screenPoint) {
    return Matrix::scaling(stage != nullptr ? stage->contentScale : 1).unapply(screenPoint);
}

} // namespace

Display::Display() {
    const Capabilities& device = Runtime::current().options.capabilities;
    _stage->size = _nativeLayer->size = {static_cast<double>(device.screenWidth),
                                         static_cast<double>(device.screenHeight)};
    _linkOpened = Runtime::current().linkOpened.connect([this] { changeScene(); });
}

Display::~Display() {
    // Whoever still holds a view must not be left with a pointer to a dead stage.
    for (Stage* layer : {_stage.get(), _nativeLayer.get()}) {
        layer->removed.disconnectAll();
        layer->removeChildren();
    }
}

Display& Display::current() {
    return Runtime::single<Display>();
}

void Display::stop() {
    _started = false;
    if (const auto target = _touchTarget.lock(); target && target->stage() == _stage.get()) {
        cancelTouch();
    }
}

void Display::advance(Duration elapsed) {
    Scheduler& timers = Runtime::current().timers;
    do {
        const Duration step = std::min(elapsed, untilNextCall().value_or(elapsed));
        elapsed -= step;
        // Both clocks show the new time before any call runs and schedules on the other one.
        if (_started) {
            clock.skip(step);
        }
        timers.advance(step);
        if (_started) {
            clock.advance(Duration::zero());
        }
    } while (elapsed > Duration::zero() || untilNextCall() == Duration::zero());
    if (_started) {
        log::guarded([this] { clock.runFrame(); });
    }
}

std::optional<Duration> Display::untilNextCall() const {
    const auto timer = Runtime::current().timers.untilNext();
    const auto call = _started ? clock.untilNext() : std::nullopt;
    if (timer && call) {
        return std::min(*timer, *call);
    }
    return timer ? timer : call;
}

Frame Display::paint(int width, int height) const {
    Painter painter(width, height);
    const Painter::State initial = painter.state;
    // One scale for both axes keeps glyphs square; the output's shape is off by under a pixel.
    const double outputScale =
        std::max(width / _nativeLayer->size.width, height / _nativeLayer->size.height);
    for (const Stage* layer : {_stage.get(), _nativeLayer.get()}) {
        painter.state = initial;
        painter.state.transform = Matrix::scaling(outputScale * layer->contentScale);
        layer->paint(painter);
    }
    return std::move(painter).finish();
}

void Display::touch(TouchPhase phase, Point point, std::optional<Duration> at) {
    const Duration time = at.value_or(Runtime::current().timers.now());
    if (phase == TouchPhase::BEGAN) {
        cancelTouch();
        // A phone comes back to the application without a touch; a window, with a click.
        const bool refocuses = !std::exchange(_windowFocused, true);
        if (refocuses) {
            Runtime::current().setWindowFocus(true);
        }
        const bool isSecond = !refocuses && untilSeparatePress(point, time) > Duration::zero();
        if (DisplayObject* hit = refocuses || isSecond ? nullptr : reachableAt(point)) {
            _touchTarget = hit->weak_from_this();
        }
        _press = Press{point, isSecond ? _lastTap->reach : Reach{_touchTarget, _scene}};
    } else if (phase != TouchPhase::MOVED) {
        // A dropped press still counts, as the tap that it was the second press of: a burst of
        // clicks on what its first click changes stays one tap.
        const bool tapped =
            phase == TouchPhase::ENDED && _press && isWithinDoubleTapSpan(_press->point, point);
        _lastTap = tapped ? std::optional(Tap{point, time, _press->reach}) : std::nullopt;
        _press.reset();
    }
    _touchPoint = point;
    const auto target = _touchTarget.lock();
    if (!target) {
        return;
    }
    if (phase == TouchPhase::CANCELLED || !takesTouches(*target)) {
        cancelTouch();
        return;
    }
    if (phase == TouchPhase::ENDED) {
        _touchTarget.reset();
    }
    deliver(*target, phase);
}

Duration Display::untilSeparatePress(Point point) const {
    return untilSeparatePress(point, Runtime::current().timers.now());
}

Duration Display::untilSeparatePress(Point point, Duration at) const {
    if (!_lastTap || !isWithinDoubleTapSpan(_lastTap->point, point) ||
        !reachesSomethingNew(*_lastTap, point)) {
        return Duration::zero();
    }
    return std::max(Duration::zero(), _lastTap->at + DOUBLE_TAP_TIME - at);
}

// A control that stays, showing what it showed, takes every tap. What the tap has brought up, or
// uncovered by taking something away, the second press of a double click must not reach.
bool Display::reachesSomethingNew(const Tap& tap, Point point) const {
    return tap.reach.scene != _scene || tap.reach.target.lock().get() != reachableAt(point);
}

DisplayObject* Display::reachableAt(Point point) const {
    return _nativeLayer->area().contains(point) ? hitTest(point) : nullptr;
}

void Display::setWindowFocus(bool focused) {
    if (std::exchange(_windowFocused, focused) != focused) {
        cancelTouch();
        Runtime::current().setWindowFocus(focused);
    }
}

void Display::wheel(Point point, double notchesDown) {
    log::guarded([&] {
        for (const auto& object : chainOf(hitTest(point))) {
            if (object->onWheel(notchesDown)) {
                return;
            }
        }
    });
}

DisplayObject* Display::hitTest(Point point) const {
    if (DisplayObject* native = _nativeLayer->hitTest(point)) {
        return native;
    }
    return _started ? _stage->hitTest(inUnitsOf(_stage.get(), point)) : nullptr;
}

void Display::cancelTouch() {
    if (const auto target = std::exchange(_touchTarget, {}).lock()) {
        deliver(*target, TouchPhase::CANCELLED);
    }
}

void Display::takeOverTouch(DisplayObject& ancestor) {
    if (const auto target = std::exchange(_touchTarget, ancestor.weak_from_this()).lock()) {
        deliver(*target, TouchPhase::CANCELLED, &ancestor);
    }
}

void Display::deliver(DisplayObject& target, TouchPhase phase, const DisplayObject* upTo) {
    TouchEvent event{phase, inUnitsOf(target.stage(), _touchPoint), target};
    log::guarded([&] {
        for (const auto& object : chainOf(&target, upTo)) {
            object->onTouch(event);
            object->touched.emit(event);
            if (phase == TouchPhase::ENDED) {
                object->released.emit();
            }
            if (event.stopped) {
                return;
            }
        }
    });
}

} // namespace platform
