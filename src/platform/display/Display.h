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

    /// Input, at points in screen pixels and at a time of the runtime's timers, now by default. An
    /// error that escapes a listener is logged. These presses begin on nothing: one beyond the
    /// screen, one that gives the window its focus back, and the second press of a double tap that
    /// would reach something new: another object than the tap before, or anything once the scene
    /// has changed since that tap's press.
    void touch(TouchPhase phase, Point point, std::optional<Duration> at = {});
    void wheel(Point point, double notchesDown);

    /// How long a press at the point must wait not to be the second press of a double tap: no time
    /// at all unless it would reach something new.
    [[nodiscard]] Duration untilSeparatePress(Point point) const;

    /// Told by whatever makes a screen, a menu, a popup or a step come or go.
    void changeScene() { ++_scene; }

    /// The window's focus, passed on to the runtime when it changes. The touch in progress ends.
    void setWindowFocus(bool focused);

    /// What a touch at the point would begin on.
    [[nodiscard]] DisplayObject* hitTest(Point point) const;

    /// Cancels the touch in progress, if there is one.
    void cancelTouch();

    /// Whatever comes between two clicks, a key for one, makes them two taps.
    void endDoubleTap() { _lastTap.reset(); }

    /// Cancels the touch for what it began on and gives the rest of it to one of its ancestors.
    void takeOverTouch(DisplayObject& ancestor);

    FrameClock clock;

private:
    /// What a press began on, and how many changes of scene had come before it.
    struct Reach {
        std::weak_ptr<DisplayObject> target;
        std::uint64_t scene = 0;
    };

    struct Press {
        Point point;
        Reach reach;
    };

    /// A dropped press stands for the tap that it was the second press of: it keeps its reach.
    struct Tap {
        Point point;
        Duration at;
        Reach reach;
    };

    [[nodiscard]] Duration untilSeparatePress(Point point, Duration at) const;
    [[nodiscard]] bool reachesSomethingNew(const Tap& tap, Point point) const;
    /// What a press at the point would begin on, were it not dropped.
    [[nodiscard]] DisplayObject* reachableAt(Point point) const;
    void deliver(DisplayObject& target, TouchPhase phase, const DisplayObject* upTo = nullptr);

    std::shared_ptr<Stage> _stage = std::make_shared<Stage>();
    std::shared_ptr<Stage> _nativeLayer = std::make_shared<Stage>();
    bool _started = false;
    std::weak_ptr<DisplayObject> _touchTarget;
    Point _touchPoint;
    /// The last press, until it ends.
    std::optional<Press> _press;
    /// The last touch that ended where it began.
    std::optional<Tap> _lastTap;
    /// How many times a screen, a menu, a popup or a step has come or gone.
    std::uint64_t _scene = 0;
    /// Without a window manager, no event ever says that the window has the focus.
    bool _windowFocused = true;
    /// An opened link brings a page up in another window, which takes the focus only a while later.
    Handle _linkOpened;
};

} // namespace platform
