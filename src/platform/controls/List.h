// A scrolling list whose rows, one under the other, are drawn by a renderer of the caller's.
#pragma once

#include "platform/controls/ScrollView.h"

namespace platform {

/// Draws one row. Its bounds should fill the row, or the last one cannot be scrolled into view.
template <class Item>
class ItemRenderer : public Sprite {
public:
    virtual void setData(const Item& item, std::size_t index) = 0;
};

/// All rows are built at once: lists here are short.
template <class Item>
class List : public ScrollView {
public:
    using RendererFactory = std::function<std::shared_ptr<ItemRenderer<Item>>()>;

    List(double rowHeight, RendererFactory makeRenderer)
        : _rowHeight(rowHeight), _makeRenderer(std::move(makeRenderer)) {}

    [[nodiscard]] double rowHeight() const { return _rowHeight; }

    void setItems(const std::vector<Item>& items) {
        content().removeChildren();
        for (std::size_t index = 0; index < items.size(); ++index) {
            const auto row = content().addChild(_makeRenderer());
            row->setData(items[index], index);
            row->y = _rowHeight * static_cast<double>(index);
        }
        scrollTo(scrollPosition());
    }

private:
    double _rowHeight;
    RendererFactory _makeRenderer;
};

} // namespace platform
