// The game's two advertisements: the banner at the bottom of the screen, and the interstitial.
#pragma once

#include "platform/core/Handle.h"

namespace platform {
class Runtime;
}

namespace belote {

class VantroBanner;
class VantroInterstitial;

/// Without the ad extension every operation does nothing, but the banner's strip is still kept.
class VantroAdsController {
public:
    [[nodiscard]] static VantroAdsController& getInstance();

    /// Makes and shows the banner, once.
    void create();
    void hideAd();
    void showAd();

    /// Makes the interstitial, once. Until then `showFullScreenAd` does nothing.
    void createSingleInterstitial();
    void showFullScreenAd();

    /// The strip that screens leave free at the bottom, in stage units.
    [[nodiscard]] double bannerHeight() const { return _bannerHeight; }

private:
    friend class platform::Runtime;

    VantroAdsController();

    void calculateBannerHeight();

    VantroBanner* _banner = nullptr;
    VantroInterstitial* _interstitial = nullptr;
    double _bannerHeight = 0;
    platform::Handle _bannerStatus;
    platform::Handle _interstitialStatus;
};

} // namespace belote
