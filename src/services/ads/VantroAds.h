// The wrapper around the ad extension "com.tarvik.mobile.ane.VantroAds": it creates ads, routes
// their statuses, and takes the application's focus away for as long as one covers the screen.
#pragma once

#include "services/ads/VantroAd.h"

namespace platform {
class Runtime;
}

namespace belote {

class VantroAds {
public:
    static constexpr const char* VERSION = "1.1.6";
    static constexpr int DEFAULT_EVENTS_TO_TRIGGER = 10;

    [[nodiscard]] static VantroAds& getInstance();

    [[nodiscard]] bool isSupported() const;

    // Each gives null when ads are not supported. A handle lives for the rest of the run.

    /// Takes an `AdSize` name.
    VantroBanner* createBanner(const AdUnits& adUnits, const std::string& bannerSize,
                               int refreshInterval);
    VantroInterstitial*
    createEventBasedInterstitial(const AdUnits& adUnits,
                                 int numEventsToTrigger = DEFAULT_EVENTS_TO_TRIGGER);
    VantroInterstitial* createTimeBasedInterstitial(const AdUnits& adUnits,
                                                    int exhibitionIntervalMs);
    VantroFullscreenAd*
    createEventBasedFullscreenAd(const AdUnits& adUnits,
                                 int numEventsToTrigger = DEFAULT_EVENTS_TO_TRIGGER);
    VantroFullscreenAd* createTimeBasedFullscreenAd(const AdUnits& adUnits,
                                                    int exhibitionIntervalMs);

    void setLogEnabled(bool isEnabled);

private:
    friend class platform::Runtime;

    /// The ads of one kind, each at the position of its identifier.
    using Ads = std::vector<std::unique_ptr<AbstractVantroAd>>;

    VantroAds();

    template <class Ad>
    Ad* create(Ads& ads, std::string_view call, const AdUnits& adUnits, const std::string& mode,
               int number);

    void forwardFocus(std::string_view logLine, std::string_view call);
    void onStatus(std::string_view code, std::string_view level);

    std::shared_ptr<platform::AdExtension> _extension;
    Ads _banners;
    Ads _interstitials;
    Ads _fullscreenAds;
    std::vector<platform::Handle> _listeners;
};

} // namespace belote
