/*
 * Creates ads through the extension, keeps them in one list per kind, and passes each status that
 * comes back to the ad it names. A status arrives as a code and a level: `onStatus` decodes both,
 * raises the application's focus signals if a screen was presented or dismissed, then emits the
 * event on the ad. The constructor listens to those same focus signals, so an ad that covers the
 * screen also leads to a "pause" call to the extension, and its dismissal to "resume".
 */
#include "services/ads/VantroAds.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/extensions/Extensions.h"

namespace belote {
namespace {

using platform::Runtime;
using platform::log::trace;

// The mode tells how the number sent beside it is meant: a count of events here, an interval in
// milliseconds with `BY_TIME`.
constexpr const char* BY_EVENTS = "eventCount";
constexpr const char* BY_TIME = "timeInterval";

bool isX86() {
    return Runtime::current().options.capabilities.cpuArchitecture == "x86";
}

void raiseFocusChange(const VantroAdEvent& event) {
    if (event.type == VantroAdEvent::PRESENT_SCREEN) {
        trace("statusEvent: onPresentScreen");
        Runtime::current().deactivated.emit();
    } else if (event.type == VantroAdEvent::DISMISS_SCREEN) {
        trace("statusEvent: onDismissScreen");
        Runtime::current().activated.emit();
    }
}

// The identifier serves as the index, so the extension must number the ads of each kind from 0 in
// order of creation. With two banners held, identifier 2 is logged as invalid, while a negative
// one is dropped without a line.
void deliver(const VantroAdEvent& event, const std::vector<std::unique_ptr<AbstractVantroAd>>& ads,
             std::string_view kindOfAd) {
    if (event.adIdentifier >= std::ssize(ads)) {
        trace("invalid {} identifier: {}", kindOfAd, event.adIdentifier);
    } else if (event.adIdentifier >= 0) {
        ads[event.adIdentifier]->status.emit(event);
    }
}

} // namespace

VantroAds& VantroAds::getInstance() {
    return Runtime::single<VantroAds>();
}

VantroAds::VantroAds() : _extension(platform::Extensions::current().ads) {
    if (!_extension) {
        trace("[VantroAds] Error - Extension Context is null.");
        // Nothing is connected in this case, and `isSupported` stays false, so the create methods
        // give null.
        return;
    }
    Runtime& runtime = Runtime::current();
    _listeners.push_back(_extension->status.connect(std::bind_front(&VantroAds::onStatus, this)));
    trace("[VantroAds] version {}", VERSION);
    _listeners.push_back(
        runtime.deactivated.connect([this] { forwardFocus("onDeactivate", "pause"); }));
    _listeners.push_back(
        runtime.activated.connect([this] { forwardFocus("onActivate", "resume"); }));
    // `setLogEnabled` tests for the extension but not for the processor, so x86 is ruled out here.
    if (!isX86()) {
        setLogEnabled(runtime.options.capabilities.isDebugger);
    }
}

bool VantroAds::isSupported() const {
    const bool supported = _extension && !isX86();
    trace("VantroAds - isSupported: {}", supported);
    return supported;
}

template <class Ad>
Ad* VantroAds::create(Ads& ads, std::string_view call, const AdUnits& adUnits,
                      const std::string& mode, int number) {
    if (!isSupported()) {
        return nullptr;
    }
    // The extension goes first because the wrapper is built around the identifier that it answers
    // with.
    const int identifier = _extension->call(call, {adUnits, mode, number}).value_or(0);
    auto ad = std::make_unique<Ad>(*_extension, identifier);
    // The list owns the ad on the heap, so this pointer stays valid when the vector grows and
    // moves its elements.
    Ad* handle = ad.get();
    ads.push_back(std::move(ad));
    return handle;
}

VantroBanner* VantroAds::createBanner(const AdUnits& adUnits, const std::string& bannerSize,
                                      int refreshInterval) {
    return create<VantroBanner>(_banners, "createBanner", adUnits, bannerSize, refreshInterval);
}

VantroInterstitial* VantroAds::createEventBasedInterstitial(const AdUnits& adUnits,
                                                            int numEventsToTrigger) {
    return create<VantroInterstitial>(_interstitials, "createInterstitial", adUnits, BY_EVENTS,
                                      numEventsToTrigger);
}

VantroInterstitial* VantroAds::createTimeBasedInterstitial(const AdUnits& adUnits,
                                                           int exhibitionIntervalMs) {
    return create<VantroInterstitial>(_interstitials, "createInterstitial", adUnits, BY_TIME,
                                      exhibitionIntervalMs);
}

VantroFullscreenAd* VantroAds::createEventBasedFullscreenAd(const AdUnits& adUnits,
                                                            int numEventsToTrigger) {
    return create<VantroFullscreenAd>(_fullscreenAds, "createFullscreenAd", adUnits, BY_EVENTS,
                                      numEventsToTrigger);
}

VantroFullscreenAd* VantroAds::createTimeBasedFullscreenAd(const AdUnits& adUnits,
                                                           int exhibitionIntervalMs) {
    return create<VantroFullscreenAd>(_fullscreenAds, "createFullscreenAd", adUnits, BY_TIME,
                                      exhibitionIntervalMs);
}

void VantroAds::setLogEnabled(bool isEnabled) {
    if (_extension) {
        _extension->call("setLogEnabled", {isEnabled});
    }
}

void VantroAds::forwardFocus(std::string_view logLine, std::string_view call) {
    trace("{}", logLine);
    // The focus listeners are connected on x86 too; this test keeps their calls from reaching the
    // extension there.
    if (isSupported()) {
        _extension->call(call, {});
    }
}

void VantroAds::onStatus(std::string_view code, std::string_view level) {
    auto parts = platform::split(code, '_');
    // A code without an underscore has no second part. Resizing adds an empty one, so that
    // `parts[1]` can be read.
    parts.resize(2);
    const std::string_view origin = parts[0];
    const auto event = VantroAdEvent::decode(parts[1], level);

    // Whichever ad it is, known or not, the screen is covered.
    raiseFocusChange(event);
    if (origin == "banner") {
        deliver(event, _banners, origin);
    } else if (origin == "interstitial") {
        deliver(event, _interstitials, origin);
    } else {
        // Any origin but the two above lands here, an unknown or empty one included.
        deliver(event, _fullscreenAds, "fullscreen ad");
    }
}

} // namespace belote
