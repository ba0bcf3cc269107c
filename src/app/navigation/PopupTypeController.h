// Makes the view of a popup code.
#pragma once

#include "model/NavigationEvents.h"

namespace belote {

struct PopupTypeController {
    /// A new view at each call; null for a number that is no popup's code.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> popup(PopupType popupType);
};

} // namespace belote
