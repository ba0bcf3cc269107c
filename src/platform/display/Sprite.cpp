#include "platform/display/Sprite.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cassert>

namespace platform {

Sprite::~Sprite() {
    // A child that someone else still holds must not point at its dead parent.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    assert(child && child.get() != this);
    if (child->_parent == this) {
        std::erase(_children, child);
    } else {
        child->removeFromParent();
    }
    const auto depth = static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
    _children.insert(_children.begin() + depth, child);
    child->_parent = this;
    if (_stage != nullptr && child->_stage == nullptr) {
        child->enter(*_stage);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent != this) {
        return;
    }
    const auto keptAlive = child.shared_from_this();
    std::erase(_children, keptAlive);
    child._parent = nullptr;
    child.leave();
}

void Sprite::removeChildren() {
    while (!_children.empty()) {
        removeChild(*_children.back());
    }
}

std::size_t Sprite::childIndex(const DisplayObject& child) const {
    assert(child._parent == this);
    const auto found = std::ranges::find_if(
        _children, [&child](const auto& candidate) { return candidate.get() == &child; });
    return static_cast<std::size_t>(found - _children.begin());
}

void Sprite::dispose() {
    DisplayObject::dispose();
    while (!_children.empty()) {
        _children.back()->removeFromParent(true);
    }
}

Rect Sprite::localBounds() const {
    std::optional<Rect> box;
    for (const auto& child : _children) {
        const Rect bounds = child->bounds();
        // An empty container has no place, so it must not pull the box towards its origin.
        if (bounds.width > 0 || bounds.height > 0) {
            box = box ? box->united(bounds) : bounds;
        }
    }
    return box && clipRect ? box->intersected(*clipRect) : box.value_or(Rect{});
}

DisplayObject* Sprite::hitTest(Point point) {
    if (!visible || !touchable || (clipRect && !clipRect->contains(point))) {
        return nullptr;
    }
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest((*child)->transform().unapply(point))) {
            return hit;
        }
    }
    return nullptr;
}

void Sprite::paint(Painter& painter) const {
    if (clipRect) {
        painter.clipTo(*clipRect);
    }
    const Painter::State own = painter.state;
    for (const auto& child : _children) {
        if (child->visible && child->alpha > 0) {
            painter.state = {own.transform * child->transform(), own.alpha * child->alpha,
                             own.clip};
            child->paint(painter);
        }
    }
}

// Parents are announced before their children. Listeners change the tree as it is walked, so the
// walk is over a copy and checks each child anew.
void Sprite::enter(Stage& stage) {
    DisplayObject::enter(stage);
    for (const auto& child : std::vector(_children)) {
        if (_stage == &stage && child->_parent == this && child->_stage == nullptr) {
            child->enter(stage);
        }
    }
}

// Children are announced before their parents, so each hears of its removal while it is whole:
// the parent's listener is likely to dispose all that it holds.
void Sprite::leave() {
    const auto childrenLeave = [this] {
        for (const auto& child : std::vector(_children)) {
            if (child->_parent == this && child->_stage != nullptr) {
                child->leave();
            }
        }
    };
    childrenLeave();
    DisplayObject::leave();
    // Again, for what the listeners added while this sprite was still on the stage.
    childrenLeave();
}

} // namespace platform
