/*
 * Fetches the current campaign, keeps it and its picture in the store, and shows it in an overlay
 * when it is due. At the start the stored campaign and picture are restored while the request is
 * under way; the reply is merged by `takeIn`, which drops or reloads the picture as needed.
 * `showPromotion` works from memory alone: without a picture, before the due date or at the cap it
 * opens nothing. A tap or a dismissal closes the overlay, and `onClosed` follows once it has slid
 * away.
 */
#include "services/crosspromotion/Crosspromotion.h"

#include "model/Const.h"
#include "platform/core/Log.h"
#include "platform/display/Display.h"
#include "platform/runtime/Url.h"
#include "services/crosspromotion/CampainLoader.h"
#include "services/crosspromotion/PromotionOverlay.h"

namespace belote {
namespace {

using platform::Display;
using platform::Runtime;
using platform::Texture;
using platform::log::trace;

constexpr std::size_t MAX_REPLY_BYTES = 64 << 10;

std::optional<std::string> campaignAddress(const std::string& appName, const std::string& lang) {
    return Const::webAddress(
        "/site/crosspromotion/getCampaign?" +
        platform::encodeQuery(
            {{"applicationName", appName}, {"locale", lang}, {"version", "1.0"}}));
}

void logAttempt(const Campain& campain, platform::WallTime now) {
    // A campaign that has neither been fetched nor shown has no time of either.
    if (const auto due = campain.dueDate()) {
        trace("#CROSSPROMOTION : last shown {:.0f}, due {:.0f}, now {}: {}",
              campain.updateDateToShow.value_or(0), *due, now.time_since_epoch().count(),
              campain.isDue(now));
    } else {
        trace("#CROSSPROMOTION : never shown, now {}: {}", now.time_since_epoch().count(),
              campain.isDue(now));
    }
    trace("#CROSSPROMOTION : shown {} of {}", campain.currentVisualization,
          campain.maxVisualization);
}

} // namespace

Crosspromotion::Crosspromotion(const std::string& appName, const std::string& lang)
    : _address(campaignAddress(appName, lang)) {
    trace("Crosspromotion init");
    // `takeIn` merges the reply into `_campain`, so `restore` must have filled that by the time
    // the reply is handled.
    loadCampain();
    restore();
}

Crosspromotion::~Crosspromotion() = default;

void Crosspromotion::wire(platform::Wiring& wiring) {
    wiring.inject(_bus);
}

void Crosspromotion::loadCampain() {
    // Without an address nothing is sent, and the stored campaign is all there is.
    if (_address) {
        _request = Runtime::current().devices.http->send(
            {.url = *_address,
             .maxBytes = MAX_REPLY_BYTES,
             .redirects = platform::Redirects::SAME_HOST},
            std::bind_front(&Crosspromotion::onResponse, this));
    }
}

// A picture that can never be shown again is not even read: it is removed.
void Crosspromotion::restore() {
    _campain = _store.readObject<Campain>(CAMPAIGN_RECORD).value_or(Campain());
    // This also covers the first run: a default campaign has 0 shows and a cap of 0, so nothing is
    // left.
    if (!_campain.hasShowsLeft()) {
        _store.removeObject(PICTURE_RECORD);
        _pictureStore.removeNow();
        return;
    }
    const auto cache = readPicture();
    // The picture must match both the campaign's id and its image address, and its size must fit
    // its pixels. One that fails either test is removed below.
    auto bitmap = cache && cache->belongsTo(_campain) ? cache->getBitmap() : std::nullopt;
    if (bitmap) {
        _picture = Texture::fromBitmap(std::move(*bitmap));
    } else if (cache) {
        _pictureStore.remove();
    }
}

// A picture found in the general store is moved to the picture store, if it is the held
// campaign's. A foreign one is still returned, so that `restore` sees that it does not belong and
// clears the picture store.
std::optional<ImageCache> Crosspromotion::readPicture() {
    auto beside = _store.readObject<ImageCache>(PICTURE_RECORD);
    if (!beside) {
        return _pictureStore.read();
    }
    _store.removeObject(PICTURE_RECORD);
    if (beside->belongsTo(_campain)) {
        _pictureStore.write(*beside);
    }
    return beside;
}

void Crosspromotion::onResponse(const platform::HttpResponse& response) {
    if (response.error) {
        trace("#CROSS-PROMO ERROR: {} - {}", response.error->number, response.error->text);
        // Only a failed request is sent again; a reply that cannot be parsed is logged and the
        // held campaign stays.
        _retry = Display::current().clock.after(CAMPAIGN_RETRY_DELAY, [this] { loadCampain(); });
    } else if (response.body.empty()) {
        // The campaign held stays for this run, but is never shown again after it.
        _store.writeObject(CAMPAIGN_RECORD, Campain::blank());
        _pictureStore.remove();
    } else if (const auto fetched = Campain::parse(response.body, Runtime::current().wallTime())) {
        takeIn(*fetched);
    } else {
        trace("#CROSS-PROMO ERROR: the reply is not a campaign");
    }
}

void Crosspromotion::takeIn(const Campain& fetched) {
    // `merge` changes `_campain` in place, so the old id and address are kept for the comparison
    // below.
    const Campain before = _campain;
    const bool reload = _campain.merge(fetched);
    _store.writeObject(CAMPAIGN_RECORD, _campain);
    // The old picture goes before a new one is requested, so that it cannot be shown under the new
    // campaign meanwhile.
    if (_campain.id != before.id || _campain.imageURL != before.imageURL ||
        !_campain.hasShowsLeft()) {
        forgetPicture();
    }
    // The picture is also missing when the run that fetched the campaign ended before it came, or
    // when the campaign had been shown up to its cap before this change.
    if (_campain.hasShowsLeft() && (reload || !_picture)) {
        loadPicture();
    }
}

void Crosspromotion::loadPicture() {
    // Null for a campaign type without a picture. `_picture` then stays empty and `showPromotion`
    // stops at its first test.
    _loader = CampainLoader::start(_campain);
    if (_loader) {
        _loaded = _loader->complete.connect([this] { keepPicture(); });
    }
}

// The picture is held once it is stored, so that a show never waits for the store.
void Crosspromotion::keepPicture() {
    if (auto bitmap = _loader->takeBitmap()) {
        _pictureStore.write(std::move(*bitmap), _campain, [this](platform::Bitmap stored) {
            _picture = Texture::fromBitmap(std::move(stored));
        });
    }
}

// `keepPicture` files whatever the loader gives under the campaign now held, so a loader begun for
// the former picture has to go as well.
void Crosspromotion::forgetPicture() {
    _picture = nullptr;
    _loader = nullptr;
    _pictureStore.remove();
}

void Crosspromotion::showPromotion() {
    const auto now = Runtime::current().wallTime();
    logAttempt(_campain, now);
    if (!_picture) {
        trace("#CROSSPROMOTION :              IMAGE NOT LODED ");
        return;
    }
    // An overlay object can outlive its closing, so `isOpen` is asked and not just whether there
    // is one.
    if (!_campain.isDue(now) || !_campain.hasShowsLeft() || (_overlay && _overlay->isOpen())) {
        return;
    }
    openOverlay();
    // Counted and stored as soon as the overlay opens, so the show counts even if the run ends
    // while it is up.
    _campain.recordShow(now);
    _store.writeObject(CAMPAIGN_RECORD, _campain);
    // With a cap of 3, the third show makes the count 3 and nothing is left. Only the stored copy
    // goes now; the one in memory waits for `onClosed`.
    if (!_campain.hasShowsLeft()) {
        _pictureStore.remove();
    }
    announce(CrosspromotionEvent::SHOWED);
}

void Crosspromotion::openOverlay() {
    // The overlay keeps this picture and this link, whatever campaign arrives while it is up.
    _overlay = std::make_unique<PromotionOverlay>(_picture);
    _tapped = _overlay->pictureTapped.connect([this, link = _campain.crossPromotionValue] {
        hidePromotion();
        openLink(link);
    });
    _dismissed = _overlay->dismissed.connect([this] { hidePromotion(); });
}

void Crosspromotion::hidePromotion() {
    _overlay->close();
    // This runs inside one of the overlay's own signals, so the overlay must not be destroyed
    // here. The delay leaves that to `onClosed` and gives the slide time to finish.
    _closed = Display::current().clock.after(PromotionOverlay::SLIDE_TIME, [this] { onClosed(); });
}

// After its last show the picture goes, with the overlay that holds it.
void Crosspromotion::onClosed() {
    // The campaign may have been replaced while the overlay was up. If the new one has shows left,
    // its picture is kept. Otherwise the handles are cancelled before the overlay whose signals
    // they listen to is destroyed.
    if (!_campain.hasShowsLeft()) {
        _tapped.cancel();
        _dismissed.cancel();
        _overlay = nullptr;
        _picture = nullptr;
    }
    announce(CrosspromotionEvent::CLOSED);
}

void Crosspromotion::openLink(const std::string& link) {
    // The link comes from the service's reply, so only web and store addresses are opened. A
    // refused link raises no `CLICKED`.
    if (!platform::isWebAddress(link) && !platform::isStoreAddress(link)) {
        trace("#CROSS-PROMO ERROR: the link is neither a web nor a store address");
        return;
    }
    Runtime::current().openLink(link);
    if (_bus != nullptr) {
        _bus->dispatch(CrosspromotionEvent::CLICKED);
    }
}

// An event goes to the bus once `wire` has supplied one, and to this object's own `events` until
// then, never to both.
void Crosspromotion::announce(platform::EventType<> event) {
    (_bus != nullptr ? *_bus : events).dispatch(event);
}

} // namespace belote
