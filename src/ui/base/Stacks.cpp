/*
 * Places items one after another along one axis and centres them on the other, using the sizes
 * they have at the time of the call.
 */
#include "ui/base/Stacks.h"

#include <algorithm>

namespace belote {
namespace {

platform::Size largestOf(const StackItems& items) {
    platform::Size largest;
    for (const auto& item : items) {
        largest = {std::max(largest.width, item->width()),
                   std::max(largest.height, item->height())};
    }
    return largest;
}

} // namespace

std::shared_ptr<platform::Sprite> rowOf(const StackItems& items, double gap) {
    auto row = std::make_shared<platform::Sprite>();
    // The tallest item must be known before the first is placed: items 10 and 30 high both get
    // their centre at 15.
    const double middle = largestOf(items).height / 2;
    double left = 0;
    for (const auto& item : items) {
        row->addChild(item)->centreOn({left + item->width() / 2, middle});
        // With a gap of 5, items 20 and 40 wide start at 0 and 25.
        left += item->width() + gap;
    }
    return row;
}

std::shared_ptr<platform::Sprite> columnOf(const StackItems& items, double gap) {
    auto column = std::make_shared<platform::Sprite>();
    const double middle = largestOf(items).width / 2;
    double top = 0;
    for (const auto& item : items) {
        column->addChild(item)->centreOn({middle, top + item->height() / 2});
        top += item->height() + gap;
    }
    return column;
}

} // namespace belote
