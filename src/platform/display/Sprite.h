// A container of display objects, drawn from the first to the last.
#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>

namespace platform {

class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Puts the child on top and gives it back. One that is here already only changes depth.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, _children.size());
        return child;
    }

    /// Makes a child and puts it on top.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Puts the child at that depth, 0 being the lowest; on top for any depth beyond the last.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    [[nodiscard]] std::size_t childIndex(const DisplayObject& child) const;
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const {
        return _children;
    }

    void dispose() override;

    /// The box around all children, hidden ones too, cut to `clipRect`.
    [[nodiscard]] Rect localBounds() const override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;
    void paint(Painter& painter) const override;

    /// Nothing outside it, in the sprite's own coordinates, is drawn or touched.
    std::optional<Rect> clipRect;

private:
    void enter(Stage& stage) override;
    void leave() override;

    std::vector<std::shared_ptr<DisplayObject>> _children;
};

} // namespace platform
