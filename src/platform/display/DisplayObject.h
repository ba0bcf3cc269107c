// The base of everything in the display tree: its place, its size and its touches.
#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"

#include <string>

namespace platform {

class DisplayObject;
class Painter;
class Sprite;
class Stage;

/// A touch that began ends or is cancelled, and all of it goes to the object that it began on.
enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

/// Goes to the touched object and then up through its ancestors.
struct TouchEvent {
    TouchPhase phase;
    /// In stage units; on the native layer, in screen pixels.
    Point position;
    DisplayObject& target;
    /// Set by a listener to keep the event from the ancestors.
    bool stopped = false;
};

/// Always made with `std::make_shared`. The parent owns its children.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    [[nodiscard]] Sprite* parent() const { return _parent; }

    /// The stage or native layer that the object hangs under, if any.
    [[nodiscard]] Stage* stage() const { return _stage; }

    void removeFromParent(bool thenDispose = false);

    /// Drops every listener, and a container's children. Harmless when repeated.
    virtual void dispose();

    [[nodiscard]] Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }
    void centrePivot();

    /// Moves the object so that the centre of its bounds is at the point.
    void centreOn(Point point);

    /// The box around the object in its own coordinates.
    [[nodiscard]] virtual Rect localBounds() const = 0;

    /// The box around the object in its parent's coordinates: scaled, turned and placed.
    [[nodiscard]] Rect bounds() const;

    /// The same in an ancestor's coordinates; in those of the topmost one for none.
    [[nodiscard]] Rect boundsIn(const DisplayObject* ancestor) const;

    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }

    /// Stretches the object, unless its class lays itself out in the new size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// From the object's own coordinates to its parent's.
    [[nodiscard]] Matrix transform() const;

    /// From the object's own coordinates to an ancestor's; to those of the topmost one for none.
    [[nodiscard]] Matrix transformTo(const DisplayObject* ancestor) const;

    /// The topmost visible and touchable object at a point of this one's own coordinates.
    [[nodiscard]] virtual DisplayObject* hitTest(Point point);

    /// Whether a tap on the object could do anything.
    [[nodiscard]] virtual bool isInteractive() const;

    /// Draws in the object's own coordinates.
    virtual void paint(Painter& painter) const = 0;

    /// For classes that react to input themselves. `onWheel` answers whether it used the turn.
    virtual void onTouch(TouchEvent& /*event*/) {}
    virtual bool onWheel(double /*notchesDown*/) { return false; }

    /// Pictures bear the name of the texture that they were built from.
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    /// The point of the object's own coordinates that stands at (x, y).
    Point pivot;
    /// An object of alpha 0 is not seen but still takes touches.
    double alpha = 1;
    bool visible = true;
    bool touchable = true;

    Signal<TouchEvent&> touched;
    /// A touch that began on the object, or on a descendant, has ended.
    Signal<> released;

private:
    friend class Sprite;
    friend class Stage;

    virtual void enter(Stage& stage);
    virtual void leave();

    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
};

} // namespace platform
