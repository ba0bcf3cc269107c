// Rows and columns of display objects.
#pragma once

#include "platform/display/Sprite.h"

namespace belote {

using StackItems = std::vector<std::shared_ptr<platform::DisplayObject>>;

/// From left to right, `gap` apart, each centred on the tallest.
[[nodiscard]] std::shared_ptr<platform::Sprite> rowOf(const StackItems& items, double gap);

/// From top to bottom, `gap` apart, each centred on the widest.
[[nodiscard]] std::shared_ptr<platform::Sprite> columnOf(const StackItems& items, double gap);

} // namespace belote
