// The loaders of a campaign's picture, one for each type of campaign that has one.
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Signal.h"
#include "services/crosspromotion/Campain.h"

#include <optional>
#include <utility>

namespace belote {

/// How long a request that got no answer waits, on the frame clock, before it is sent again.
inline constexpr std::chrono::seconds CAMPAIGN_RETRY_DELAY{10};

class CampainLoader {
public:
    /// Starts the loader for the campaign's type; null for a type without one.
    [[nodiscard]] static std::unique_ptr<CampainLoader> start(const Campain& campain);

    virtual ~CampainLoader() = default;

    /// Gives the picture up, once it has come, and has none from then on.
    [[nodiscard]] virtual std::optional<platform::Bitmap> takeBitmap() = 0;

    platform::Signal<> complete;
};

/// Fetches the campaign's `imageURL`. An answer that is no picture is not asked for again.
class DirectLinkLoader : public CampainLoader {
public:
    explicit DirectLinkLoader(const Campain& campain);

    [[nodiscard]] std::optional<platform::Bitmap> takeBitmap() override {
        return std::exchange(_picture, std::nullopt);
    }

private:
    void load();

    std::string _address;
    std::optional<platform::Bitmap> _picture;
    platform::Handle _request;
    platform::Handle _retry;
};

} // namespace belote
