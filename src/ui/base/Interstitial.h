// The full-screen advertisement that follows one game in two, whether finished or abandoned.
#pragma once

#include "model/ScreenModels.h"
#include "platform/core/EventBus.h"

namespace belote {

/// Whether the game that has just been left earns one.
[[nodiscard]] bool tossForInterstitial();

/// Asks for the one that an abandoned game has left due, if any.
void showDueInterstitial(UserActionsData& userActionsData, platform::EventBus& bus);

} // namespace belote
