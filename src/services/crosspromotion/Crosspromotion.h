// Fetches the maker's current campaign at every start, keeps it with its picture, and shows it
// over the home screen as often as its interval and its view cap allow.
#pragma once

#include "model/SharedObjectStore.h"
#include "platform/display/Texture.h"
#include "platform/wiring/Wiring.h"
#include "services/crosspromotion/Campain.h"
#include "services/crosspromotion/PictureStore.h"

namespace belote {

class CampainLoader;
class PromotionOverlay;

struct CrosspromotionEvent {
    static constexpr platform::EventType<> SHOWED{"promo_showed"};
    static constexpr platform::EventType<> CLOSED{"promo_closed"};
    static constexpr platform::EventType<> CLICKED{"promo_clicked"};
};

class Crosspromotion : public platform::Bean {
public:
    static constexpr std::string_view STORE = "com.tarvik.crosspromotion";
    static constexpr std::string_view CAMPAIGN_RECORD = "campain";
    /// Where an earlier version kept the picture, beside the campaign. It is moved on reading.
    static constexpr std::string_view PICTURE_RECORD = "null";

    /// Sends the campaign request, unless no web host is set.
    Crosspromotion(const std::string& appName, const std::string& lang);
    ~Crosspromotion() override;

    void wire(platform::Wiring& wiring) override;

    void loadCampain();

    /// Shows the campaign if it has its picture, is due and has shows left.
    void showPromotion();

    /// Where the overlay's showing and closing are announced while there is no shared bus.
    platform::EventBus events;

private:
    void restore();
    [[nodiscard]] std::optional<ImageCache> readPicture();
    void onResponse(const platform::HttpResponse& response);
    void takeIn(const Campain& fetched);
    void loadPicture();
    void keepPicture();
    void forgetPicture();
    void openOverlay();
    void hidePromotion();
    void onClosed();
    void openLink(const std::string& link);
    void announce(platform::EventType<> event);

    platform::EventBus* _bus = nullptr;
    std::optional<std::string> _address;
    platform::Handle _request;
    platform::Handle _retry;

    SharedObjectStore _store{STORE};
    /// Holds a picture only while it may still be shown.
    PictureStore _pictureStore;
    Campain _campain;
    /// Always that of `_campain`, or null.
    platform::TexturePtr _picture;
    std::unique_ptr<CampainLoader> _loader;
    platform::Handle _loaded;

    std::unique_ptr<PromotionOverlay> _overlay;
    platform::Handle _tapped;
    platform::Handle _dismissed;
    platform::Handle _closed;
};

} // namespace belote
