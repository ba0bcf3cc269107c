/*
 * Photographs what the services lay over the game: the banner, the interstitial, the request for a
 * rating and a campaign. One application is restarted along the way instead of being launched
 * anew, and each overlay that can be closed is closed before the next is called up.
 */
#include "gallery/Gallery.h"
#include "platform/runtime/Pictures.h"
#include "services/ads/VantroAdsController.h"
#include "services/crosspromotion/Crosspromotion.h"

namespace belote {
namespace {

using namespace std::chrono_literals;

/// Leaves a campaign that is due in the store, as a run with a web host would.
void storeCampaign() {
    const Campain campain{.id = "gallery", .maxVisualization = 1, .updateDateToShow = 0};
    const auto picture =
        platform::loadPicture(platform::Runtime::current().options.applicationDir / "splash.qoi");
    SharedObjectStore store(Crosspromotion::STORE);
    store.writeObject(Crosspromotion::CAMPAIGN_RECORD, campain);
    store.writeObject(Crosspromotion::PICTURE_RECORD, ImageCache::fromBitmapData(picture, campain));
}

} // namespace

void shootServices(Gallery& gallery) {
    AppHarness& app = gallery.launch({.standIns = true});
    app.advance(1s);
    gallery.shoot("banner");

    VantroAdsController::getInstance().createSingleInterstitial();
    VantroAdsController::getInstance().showFullScreenAd();
    app.advance(1s);
    gallery.shoot("interstitial");
    app.tap("ad-close");

    // The rating prompt is photographed after a restart five days on.
    app.restart(std::chrono::days(5));
    app.advance(1s);
    gallery.shoot("rate-prompt");
    app.tap("rate-never");

    // Written before the restart, so that the campaign is already in the store when the
    // application starts again.
    storeCampaign();
    app.restart();
    app.bean<Crosspromotion>().showPromotion();
    app.advance(1s);
    gallery.shoot("campaign");
    app.tap("promotion-close");
}

} // namespace belote
