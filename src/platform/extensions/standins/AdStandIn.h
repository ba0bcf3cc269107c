// Stands in for the ad network: every ad is filled at once, with a plainly labelled placeholder.
#pragma once

#include "platform/core/Scheduler.h"
#include "platform/extensions/AdExtension.h"
#include "platform/extensions/standins/StandInDialog.h"

#include <map>

namespace platform {

class AdStandIn : public AdExtension {
public:
    /// Throws for a call that it does not know, or whose arguments do not fit.
    std::optional<int> call(std::string_view name, const Arguments& arguments) override;

private:
    struct Banner {
        std::shared_ptr<Sprite> view;
        std::string position = "topLeft";
        Point offset;
    };

    /// An interstitial or a fullscreen ad.
    struct Cover {
        std::string origin;
        int identifier = 0;
        /// Registered events show it: every so many of them, or else the first after an interval.
        std::optional<int> eventsToTrigger;
        Duration interval{};
        int events = 0;
        Duration lastShown{};
        bool paused = false;
        bool destroyed = false;
    };

    int createBanner(const Arguments& arguments);
    int createCover(const std::string& origin, const Arguments& arguments);
    void changeBanner(std::string_view operation, const Arguments& arguments);
    void changeCover(Cover& cover, std::string_view operation, const Arguments& arguments);
    void registerEvent(Cover& cover);
    void show(Cover& cover);
    void present(const std::string& origin, int identifier);
    void report(std::string_view origin, std::string_view kind, int identifier);
    void later(std::function<void()> action);

    std::vector<Banner> _banners;
    std::map<std::string, std::vector<Cover>, std::less<>> _coversByOrigin;
    StandInDialog _screen;
    /// Held while an ad covers the application.
    Handle _focus;
    std::vector<Handle> _waiting;
};

} // namespace platform
