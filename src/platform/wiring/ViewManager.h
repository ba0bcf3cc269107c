// Puts views on the root of all views, and tells the wiring of all that comes and goes under it,
// and the display of every screen, menu or popup that does.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/wiring/Wiring.h"

namespace platform {

class ViewManager : public Bean {
public:
    explicit ViewManager(Sprite& root) : _root(root) {}

    void wire(Wiring& wiring) override;

    /// Puts the view on top, unless it is there already.
    void add(const std::shared_ptr<DisplayObject>& view);

    /// Takes the view off and then disposes it if asked. One that is not there is left alone.
    void remove(DisplayObject& view, bool dispose = false);

    [[nodiscard]] Sprite& root() const { return _root; }

private:
    Sprite& _root;
    Handle _additions;
    Handle _removals;
};

} // namespace platform
