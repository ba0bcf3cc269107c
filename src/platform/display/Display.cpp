#include "platform/display/Display.h"

#include "platform/core/Log.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace platform {
namespace {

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

void Display::touch(TouchPhase phase, Point point) {
    if (phase == TouchPhase::BEGAN) {
        cancelTouch();
        if (DisplayObject* hit = hitTest(point)) {
            _touchTarget = hit->weak_from_this();
        }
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
