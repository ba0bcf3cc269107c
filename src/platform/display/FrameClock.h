// The display's clock: delayed calls and tweens, which stand still while the display is stopped.
#pragma once

#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"

namespace platform {

class DisplayObject;

/// Where a tween takes an object. What is not named stays as it is.
struct TweenTargets {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;

    /// Puts the object there at once.
    void applyTo(DisplayObject& object) const;
};

class FrameClock : public Scheduler {
public:
    /// Moves the object from where it is now, easing out. Cancelling leaves it where it has got
    /// to; a tween whose object is gone does nothing. Even one of no length ends on a later turn.
    Handle tween(DisplayObject& object, Duration duration, const TweenTargets& targets,
                 Callback onComplete = nullptr);

    /// Calls once per frame, and keeps frames coming, until cancelled.
    Handle everyFrame(Callback callback) { return _frame.connect(std::move(callback)); }

    /// Brings every tween up to the clock's time and runs the per-frame calls.
    void runFrame() { _frame.emit(); }

    [[nodiscard]] bool needsFrames() const { return _frame.hasListeners(); }

private:
    Signal<> _frame;
};

} // namespace platform
