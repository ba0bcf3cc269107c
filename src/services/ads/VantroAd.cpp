/*
 * Turns operations on ads into named calls to the ad extension, each sent with the ad's
 * identifier. A banner names its calls in place. The two full-screen kinds share the methods of
 * their base class and differ in the table of names that they hand to it. The first interstitial
 * shown in a run is also surrounded by the application's focus signals.
 */
#include "services/ads/VantroAd.h"

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

namespace belote {
namespace {

using platform::Runtime;

/// Shared by all the interstitials of a run.
struct FirstExhibition {
    bool pending = true;
    platform::Handle focusReturn;
};

// The base class keeps a reference to this table, not a copy, so the table must outlive the ads.
// At namespace scope it lasts for the whole program.
constexpr FullscreenAdCalls INTERSTITIAL_CALLS{
    .destroy = "destroyInterstitial",
    .setAdUnits = "setAdUnitsForInterstitial",
    .registerEventAndTryToShow = "registerEventAndTryToShow",
    .setExhibitionInterval = "setExhibitionInterval",
    .setExhibitionEventCount = "setExhibitionEventCount",
    .show = "showInterstitial",
    .pause = "pauseInterstitial",
    .resume = "resumeInterstitial",
};

constexpr FullscreenAdCalls FULLSCREEN_AD_CALLS{
    .destroy = "destroyFullscreenAd",
    .setAdUnits = "setAdUnitsForFullscreenAd",
    .registerEventAndTryToShow = "registerEventAndTryToShowFullscreenAd",
    .setExhibitionInterval = "setExhibitionIntervalForFullscreenAd",
    .setExhibitionEventCount = "setExhibitionEventCountForFullscreenAd",
    .show = "showFullscreenAd",
    .pause = "pauseFullscreenAd",
    .resume = "resumeFullscreenAd",
};

} // namespace

void VantroBanner::destroy() {
    send("destroyBanner");
}

void VantroBanner::setAdUnits(const AdUnits& adUnits) {
    send("setAdUnitsForBanner", adUnits);
}

void VantroBanner::setPosition(const std::string& position) {
    send("setPosition", position);
}

void VantroBanner::setOffset(int horizontalOffset, int verticalOffset) {
    send("setOffset", horizontalOffset, verticalOffset);
}

void VantroBanner::setEnabled(bool enabled) {
    // Kept here because `enabled` answers from this field without asking the extension.
    _enabled = enabled;
    send("setBannerEnabled", enabled);
}

VantroInterstitial::VantroInterstitial(platform::AdExtension& extension, int identifier)
    : AbstractFullscreenAd(extension, identifier, INTERSTITIAL_CALLS) {}

void VantroInterstitial::destroy() {
    platform::log::trace("VantroInterstitial class - Destroy vantro interstitial");
    AbstractFullscreenAd::destroy();
}

void VantroInterstitial::show() {
    // The exchange clears the flag before the signal goes out, so a listener that shows another
    // interstitial does not start this again.
    if (auto& first = Runtime::single<FirstExhibition>(); std::exchange(first.pending, false)) {
        Runtime::current().deactivated.emit();
        // Even with no delay, the return of focus is left to a timer, so the ad's call goes out in
        // between. The handle is kept in the run's state and not in the ad, so it does not depend
        // on how long this object lives.
        first.focusReturn = Runtime::current().timers.after(
            platform::Duration::zero(), [] { Runtime::current().activated.emit(); });
    }
    AbstractFullscreenAd::show();
}

VantroFullscreenAd::VantroFullscreenAd(platform::AdExtension& extension, int identifier)
    : AbstractFullscreenAd(extension, identifier, FULLSCREEN_AD_CALLS) {}

} // namespace belote
