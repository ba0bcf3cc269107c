// The handles on the ads that the extension has created: each operation is one named call.
#pragma once

#include "platform/extensions/AdExtension.h"
#include "services/ads/VantroAdEvent.h"

namespace belote {

/// The ad network's ids for one ad.
using AdUnits = std::vector<std::string>;

class AbstractVantroAd {
public:
    AbstractVantroAd(platform::AdExtension& extension, int identifier)
        : identifier(identifier), _extension(extension) {}
    virtual ~AbstractVantroAd() = default;

    virtual void destroy() = 0;
    virtual void setAdUnits(const AdUnits& adUnits) = 0;

    const int identifier;
    platform::Signal<const VantroAdEvent&> status;

protected:
    template <class... Arguments>
    void send(std::string_view call, const Arguments&... arguments) {
        _extension.call(call, {identifier, arguments...});
    }

private:
    platform::AdExtension& _extension;
};

class VantroBanner : public AbstractVantroAd {
public:
    using AbstractVantroAd::AbstractVantroAd;

    void destroy() override;
    void setAdUnits(const AdUnits& adUnits) override;

    /// Takes a `BannerPosition` name.
    void setPosition(const std::string& position);
    void setOffset(int horizontalOffset, int verticalOffset);

    /// Tells the extension even when nothing changes.
    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const { return _enabled; }

private:
    bool _enabled = true;
};

class IFullscreenAd {
public:
    virtual ~IFullscreenAd() = default;

    virtual void registerEventAndTryToShow() = 0;
    virtual void setExhibitionInterval(int interval) = 0;
    virtual void setExhibitionEventCount(int eventCount) = 0;
    virtual void show() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

/// The extension's names for the operations of one kind of full-screen ad.
struct FullscreenAdCalls {
    std::string_view destroy;
    std::string_view setAdUnits;
    std::string_view registerEventAndTryToShow;
    std::string_view setExhibitionInterval;
    std::string_view setExhibitionEventCount;
    std::string_view show;
    std::string_view pause;
    std::string_view resume;
};

/// Both kinds of full-screen ad forward the same operations, each under its own names.
class AbstractFullscreenAd : public AbstractVantroAd, public IFullscreenAd {
public:
    AbstractFullscreenAd(platform::AdExtension& extension, int identifier,
                         const FullscreenAdCalls& calls)
        : AbstractVantroAd(extension, identifier), _calls(calls) {}

    void destroy() override { send(_calls.destroy); }
    void setAdUnits(const AdUnits& adUnits) override { send(_calls.setAdUnits, adUnits); }
    void registerEventAndTryToShow() override { send(_calls.registerEventAndTryToShow); }
    void setExhibitionInterval(int interval) override {
        send(_calls.setExhibitionInterval, interval);
    }
    void setExhibitionEventCount(int eventCount) override {
        send(_calls.setExhibitionEventCount, eventCount);
    }
    void show() override { send(_calls.show); }
    void pause() override { send(_calls.pause); }
    void resume() override { send(_calls.resume); }

private:
    const FullscreenAdCalls& _calls;
};

class VantroInterstitial : public AbstractFullscreenAd {
public:
    VantroInterstitial(platform::AdExtension& extension, int identifier);

    void destroy() override;
    /// The first show of a run also takes the application's focus away for one turn.
    void show() override;
};

class VantroFullscreenAd : public AbstractFullscreenAd {
public:
    VantroFullscreenAd(platform::AdExtension& extension, int identifier);
};

} // namespace belote
