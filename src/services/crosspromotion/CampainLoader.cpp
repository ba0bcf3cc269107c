/*
 * Fetches a campaign's picture, beginning in the loader's constructor and trying again after
 * transport failures until an answer comes.
 */
#include "services/crosspromotion/CampainLoader.h"

#include "platform/core/Log.h"
#include "platform/display/Display.h"
#include "platform/runtime/Pictures.h"
#include "platform/runtime/Url.h"

namespace belote {

using platform::log::trace;

std::unique_ptr<CampainLoader> CampainLoader::start(const Campain& campain) {
    if (campain.crossPromotionEnum != Campain::DIRECT_LINK) {
        return nullptr;
    }
    return std::make_unique<DirectLinkLoader>(campain);
}

DirectLinkLoader::DirectLinkLoader(const Campain& campain) : _address(campain.imageURL) {
    // With any other address the loader still exists, but it never emits `complete`.
    if (platform::isWebAddress(_address)) {
        load();
    } else {
        trace("#CROSS-PROMO ERROR: the picture's address is not a web address");
    }
}

void DirectLinkLoader::load() {
    const auto onPicture = [this](platform::Bitmap picture) {
        _picture = std::move(picture);
        // Listeners call `takeBitmap` during this emit, so the picture has to be in place before
        // it.
        complete.emit();
    };
    const auto onFailure = [this](platform::PictureFailure failure) {
        if (failure == platform::PictureFailure::TRANSPORT) {
            trace("#CROSS-PROMO ERROR: the picture did not come");
            // Each transport failure plans one more load, with no limit on the tries.
            _retry =
                platform::Display::current().clock.after(CAMPAIGN_RETRY_DELAY, [this] { load(); });
        } else {
            trace("#CROSS-PROMO ERROR: the picture cannot be read");
        }
    };
    _request = platform::fetchPicture(_address, onPicture, onFailure);
}

} // namespace belote
