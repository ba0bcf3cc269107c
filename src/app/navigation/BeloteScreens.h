// The screen sets: the views that make up each screen, and its name in the history.
#pragma once

#include "platform/display/DisplayObject.h"

namespace belote {

struct ScreenSet {
    using Views = std::vector<std::shared_ptr<platform::DisplayObject>>;

    std::string_view name;
    /// New views at each call, the lowest first.
    Views (*makeViews)();
};

struct BeloteScreens {
    static const ScreenSet homeScreens;
    static const ScreenSet lobbyScreens;
    static const ScreenSet gameScreens;
    static const ScreenSet endScreens;
    static const ScreenSet tutorialScreens;
};

} // namespace belote
