#include "platform/wiring/ViewManager.h"

#include "platform/display/Display.h"

namespace platform {

// The views that mediators hear of are the screens, the menus, the popups and the table: when one
// comes or goes, the scene changes.
void ViewManager::wire(Wiring& wiring) {
    Display& display = Display::current();
    const auto changeScene = [&wiring, &display](const DisplayObject& view) {
        if (wiring.mediates(view)) {
            display.changeScene();
        }
    };
    _additions = display.stage().added.connect([&wiring, changeScene](DisplayObject& view) {
        changeScene(view);
        wiring.announceAdded(view.shared_from_this());
    });
    _removals = display.stage().removed.connect([&wiring, changeScene](DisplayObject& view) {
        changeScene(view);
        wiring.announceRemoved(view);
    });
}

void ViewManager::add(const std::shared_ptr<DisplayObject>& view) {
    if (view->parent() != &_root) {
        _root.addChild(view);
    }
}

void ViewManager::remove(DisplayObject& view, bool dispose) {
    if (view.parent() == &_root) {
        view.removeFromParent(dispose);
    }
}

} // namespace platform
