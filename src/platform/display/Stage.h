// The root of a display tree, which tells what comes under it and what leaves.
#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class Stage : public Sprite {
public:
    Stage() { _stage = this; }

    /// The screen in the stage's own units.
    [[nodiscard]] Rect area() const { return {0, 0, size.width, size.height}; }

    Size size;
    /// Screen pixels per unit.
    double contentScale = 1;

    /// Each is raised once for every object of a subtree: parents first, and children first.
    Signal<DisplayObject&> added;
    Signal<DisplayObject&> removed;
};

} // namespace platform
