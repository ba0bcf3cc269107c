// The screen of this run: the stage with its clock, the native layer above it, and the finger.
#pragma once

#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"

namespace platform {

struct Frame;

/// The frame loop, real or virtual, drives it: `touch` and `wheel`, `advance`, then `paint`.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    [[nodiscard]] static Display& current();

    [[nodiscard]] Stage& stage() const { return *_stage; }

    /// Measured in screen pixels. It takes touches before the stage, and while that is stopped.
    [[nodiscard]] Stage& nativeLayer() const { return *_nativeLayer; }

    /// A stopped display's clock stands still and its stage takes no touches. It begins stopped.
    void start() { _started = true; }
    void stop();
    [[nodiscard]] bool isStarted() const { return _started; }

    /// Moves the runtime's timers and the frame clock on together, running what falls due on
    /// either in the order of time, and then one frame.
    void advance(Duration elapsed);

    /// Whether something moves, so that frames should follow one another.
    [[nodiscard]] bool isAnimating() const { return _started && clock.needsFrames(); }

    /// How long until a call is due on either clock, if any waits.
    [[nodiscard]] std::optional<Duration> untilNextCall() const;

    /// The whole screen, fitted to an output of that many pixels.
    [[nodiscard]] Frame paint(int width, int height) const;

    /// Input, at points in screen pixels. An error that escapes a listener is logged.
    void touch(TouchPhase phase, Point point);
    void wheel(Point point, double notchesDown);

    /// What a touch at the point would begin on.
    [[nodiscard]] DisplayObject* hitTest(Point point) const;

    /// Cancels the touch in progress, if there is one.
    void cancelTouch();

    /// Cancels the touch for what it began on and gives the rest of it to one of its ancestors.
    void takeOverTouch(DisplayObject& ancestor);

    FrameClock clock;

private:
    void deliver(DisplayObject& target, TouchPhase phase, const DisplayObject* upTo = nullptr);

    std::shared_ptr<Stage> _stage = std::make_shared<Stage>();
    std::shared_ptr<Stage> _nativeLayer = std::make_shared<Stage>();
    bool _started = false;
    std::weak_ptr<DisplayObject> _touchTarget;
    Point _touchPoint;
};

} // namespace platform
