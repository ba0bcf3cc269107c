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
    _enabled = enabled;
    send("setBannerEnabled", enabled);
}

void VantroInterstitial::destroy() {
    platform::log::trace("VantroInterstitial class - Destroy vantro interstitial");
    send("destroyInterstitial");
}

void VantroInterstitial::setAdUnits(const AdUnits& adUnits) {
    send("setAdUnitsForInterstitial", adUnits);
}

void VantroInterstitial::registerEventAndTryToShow() {
    send("registerEventAndTryToShow");
}

void VantroInterstitial::setExhibitionInterval(int interval) {
    send("setExhibitionInterval", interval);
}

void VantroInterstitial::setExhibitionEventCount(int eventCount) {
    send("setExhibitionEventCount", eventCount);
}

void VantroInterstitial::show() {
    if (auto& first = Runtime::single<FirstExhibition>(); std::exchange(first.pending, false)) {
        Runtime::current().deactivated.emit();
        first.focusReturn = Runtime::current().timers.after(
            platform::Duration::zero(), [] { Runtime::current().activated.emit(); });
    }
    send("showInterstitial");
}

void VantroInterstitial::pause() {
    send("pauseInterstitial");
}

void VantroInterstitial::resume() {
    send("resumeInterstitial");
}

void VantroFullscreenAd::destroy() {
    send("destroyFullscreenAd");
}

void VantroFullscreenAd::setAdUnits(const AdUnits& adUnits) {
    send("setAdUnitsForFullscreenAd", adUnits);
}

void VantroFullscreenAd::registerEventAndTryToShow() {
    send("registerEventAndTryToShowFullscreenAd");
}

void VantroFullscreenAd::setExhibitionInterval(int interval) {
    send("setExhibitionIntervalForFullscreenAd", interval);
}

void VantroFullscreenAd::setExhibitionEventCount(int eventCount) {
    send("setExhibitionEventCountForFullscreenAd", eventCount);
}

void VantroFullscreenAd::show() {
    send("showFullscreenAd");
}

void VantroFullscreenAd::pause() {
    send("pauseFullscreenAd");
}

void VantroFullscreenAd::resume() {
    send("resumeFullscreenAd");
}

} // namespace belote
