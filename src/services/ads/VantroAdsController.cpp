/*
 * Runs one banner and one interstitial for the game: it creates each at most once through
 * `VantroAds`, logs their statuses, and shows or hides them on request. `VantroAds` owns the ad
 * objects; the pointers held here are null until the create methods succeed, so the other
 * operations test them first. The banner's height is worked out in the constructor, without asking
 * whether ads are supported.
 */
#include "services/ads/VantroAdsController.h"

#include "model/Const.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/BannerUtils.h"
#include "services/ads/VantroAds.h"

#include <array>
#include <span>

namespace belote {
namespace {

using platform::log::trace;

constexpr int BANNER_REFRESH_INTERVAL = 60000;
constexpr int INTERSTITIAL_EVENT_COUNT = 20;

struct StatusLine {
    std::string_view type;
    std::string_view line;
};

// The order matters: `BANNER_LINES` takes the first four entries, so the two about full screens
// must stay last.
constexpr std::array<StatusLine, 6> INTERSTITIAL_LINES{{
    {VantroAdEvent::RECEIVED_AD, "ON RECEIVED AD"},
    {VantroAdEvent::FAILED_TO_RECEIVE_AD, "ON FAILED TO RECEIVE"},
    {VantroAdEvent::LEAVE_APPLICATION, "ON LEAVE APPLICATION"},
    {VantroAdEvent::NO_FILL, "ON NO FILL"},
    {VantroAdEvent::PRESENT_SCREEN, "ON PRESENT FULL SCREEN"},
    {VantroAdEvent::DISMISS_SCREEN, "ON DISMISS FULL SCREEN"},
}};
constexpr auto BANNER_LINES = std::span(INTERSTITIAL_LINES).first(4);

platform::Handle logStatuses(AbstractVantroAd& ad, std::span<const StatusLine> lines) {
    // The lambda copies the span but not its entries, so the lines must outlive the connection.
    // Both tables above are constants that last for the whole run.
    return ad.status.connect([lines](const VantroAdEvent& event) {
        for (const auto& [type, line] : lines) {
            if (type == event.type) {
                trace("{}", line);
            }
        }
    });
}

} // namespace

VantroAdsController& VantroAdsController::getInstance() {
    return platform::Runtime::single<VantroAdsController>();
}

VantroAdsController::VantroAdsController() {
    trace("INITIALIZE VANTROADS");
    calculateBannerHeight();
}

void VantroAdsController::calculateBannerHeight() {
    trace("CALCULATE BANNER HEIGHT");
    _bannerHeight = BannerUtils::getCurrentBannerSize().height;
}

void VantroAdsController::create() {
    VantroAds& ads = VantroAds::getInstance();
    // `createBanner` gives null only when ads are not supported, so after this test the banner is
    // used without another.
    if (!ads.isSupported() || _banner != nullptr) {
        return;
    }
    trace("CREATE BANNER");
    _banner = ads.createBanner(Const::bannerAdUnits(), BannerUtils::resolveBannerSize(),
                               BANNER_REFRESH_INTERVAL);
    _banner->setPosition(BannerPosition::BOTTOM_CENTER);
    _banner->setEnabled(true);
    _bannerStatus = logStatuses(*_banner, BANNER_LINES);
}

void VantroAdsController::hideAd() {
    // A banner already hidden is left alone, so repeated calls neither log nor reach the ad again.
    if (_banner != nullptr && _banner->enabled()) {
        trace("HIDE AD");
        _banner->setEnabled(false);
    }
}

void VantroAdsController::showAd() {
    if (_banner != nullptr && !_banner->enabled()) {
        trace("SHOW AD");
        _banner->setEnabled(true);
    }
}

void VantroAdsController::createSingleInterstitial() {
    VantroAds& ads = VantroAds::getInstance();
    if (_interstitial != nullptr || !ads.isSupported()) {
        return;
    }
    trace("CREATE SINGLE INTERSTICIAL");
    // Asks for 20 events in place of the default of 10.
    _interstitial =
        ads.createEventBasedInterstitial(Const::interstitialAdUnits(), INTERSTITIAL_EVENT_COUNT);
    _interstitialStatus = logStatuses(*_interstitial, INTERSTITIAL_LINES);
}

void VantroAdsController::showFullScreenAd() {
    if (_interstitial != nullptr) {
        trace("SHOW SINGLE INTERSTICIAL");
        _interstitial->show();
    }
}

} // namespace belote
