/*
 * Tosses a coin for the advertisement and turns the flag of a due one into a single event on the
 * bus.
 */
#include "ui/base/Interstitial.h"

#include "model/NavigationEvents.h"
#include "platform/runtime/Runtime.h"

namespace belote {

bool tossForInterstitial() {
    constexpr double CHANCE = 0.5;
    return platform::Runtime::current().random.next() <= CHANCE;
}

void showDueInterstitial(UserActionsData& userActionsData, platform::EventBus& bus) {
    // Reads and clears the flag in one step, so a second call dispatches nothing.
    if (std::exchange(userActionsData.showBanner, false)) {
        bus.dispatch(ScreenNavigationEvent::SUSPEND_APP_BANNER_FULLSCREEN);
    }
}

} // namespace belote
