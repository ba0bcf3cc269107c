/*
 * Runs the start-up of the beans and pairs views with their mediators. Views announced before
 * `build` has finished wait in a queue; later ones are handled at once. `_mediatedViews` remembers
 * who was announced, so that a removal reaches only mediators that heard of the arrival.
 */
#include "platform/wiring/Wiring.h"

#include "platform/core/TypeName.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Wiring::Wiring() {
    add<EventBus>();
}

// Members go in reverse order, so `_bindings` lets go of its handles before `_beans` destroys the
// bus.
Wiring::~Wiring() = default;

void Wiring::build() {
    const auto beans = std::exchange(_unwired, {});
    for (Bean* bean : beans) {
        bean->wire(*this);
    }
    for (Bean* bean : beans) {
        bean->postConstruct();
    }
    // Must be set before the loop, or `announceAdded` would queue each view again without end. The
    // last view queued is announced first.
    _complete = true;
    while (!_waitingViews.empty()) {
        const auto view = std::move(_waitingViews.back());
        _waitingViews.pop_back();
        announceAdded(view);
    }
}

void Wiring::announceAdded(const std::shared_ptr<DisplayObject>& view) {
    if (!_complete) {
        _waitingViews.push_back(view);
        return;
    }
    if (auto* bean = dynamic_cast<Bean*>(view.get())) {
        bean->wire(*this);
        bean->postConstruct();
    }
    if (const Mediation* mediation = mediationOf(*view)) {
        // Recorded before the call, so a mediator that removes the view from within `viewAdded`
        // still hears of the removal.
        _mediatedViews.push_back(view.get());
        mediation->added(*view);
    }
}

void Wiring::announceRemoved(DisplayObject& view) {
    std::erase_if(_waitingViews, [&view](const auto& waiting) { return waiting.get() == &view; });
    // The entry goes before the mediator is called, so a nested removal of the same view does not
    // call it twice.
    if (std::erase(_mediatedViews, &view) > 0) {
        mediationOf(view)->removed(view);
    }
}

const Wiring::Mediation* Wiring::mediationOf(const DisplayObject& view) const {
    // Compares the exact dynamic class, so a subclass of a mediated view finds nothing; of two
    // mediations for one class the first registered wins.
    const auto found =
        std::ranges::find(_mediations, std::type_index(typeid(view)), &Mediation::viewClass);
    return found != _mediations.end() ? &*found : nullptr;
}

void Wiring::failMissing(const std::type_info& type) {
    throw std::logic_error("No object of the class " + typeName(type) + " is registered");
}

} // namespace platform
