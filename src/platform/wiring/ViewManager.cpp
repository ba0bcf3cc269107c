#include "platform/wiring/ViewManager.h"

#include "platform/display/Display.h"

namespace platform {

void ViewManager::wire(Wiring& wiring) {
    Stage& stage = Display::current().stage();
    _additions = stage.added.connect(
        [&wiring](DisplayObject& view) { wiring.announceAdded(view.shared_from_this()); });
    _removals =
        stage.removed.connect([&wiring](DisplayObject& view) { wiring.announceRemoved(view); });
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
