// A campaign for another of the maker's games, and its picture, as they are stored.
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json_fwd.hpp>

namespace belote {

struct Campain {
    static constexpr std::string_view TYPE_NAME = "belote::Campain";
    /// The one type of campaign that has a picture to load.
    static constexpr std::string_view DIRECT_LINK = "DIRECT_LINK";

    /// Stored when the service has no campaign. It can never be shown.
    [[nodiscard]] static Campain blank();

    /// Reads the service's reply; nothing unless it has every key, each with a value of its kind.
    [[nodiscard]] static std::optional<Campain> parse(std::string_view reply,
                                                      platform::WallTime now);

    /// Takes in a campaign just fetched; answers whether the picture must be loaded again.
    [[nodiscard]] bool merge(const Campain& fetched);

    /// Takes all but the id and the time of the last show.
    void copy(const Campain& campain);

    /// From when it may be shown again, in milliseconds since 1970.
    [[nodiscard]] std::optional<double> dueDate() const;
    [[nodiscard]] bool isDue(platform::WallTime now) const;
    [[nodiscard]] bool hasShowsLeft() const { return currentVisualization < maxVisualization; }
    void recordShow(platform::WallTime now);

    bool operator==(const Campain&) const = default;

    std::string id;
    std::string crossPromotionEnum;
    /// Days between two shows.
    int interval = 0;
    /// The link that a tap opens.
    std::string crossPromotionValue;
    std::string imageURL;
    int maxVisualization = 0;
    int currentVisualization = 0;
    /// A change mark, only ever compared for equality.
    std::int32_t lastUpdate = 0;
    /// The last show, or else the fetch, in milliseconds since 1970.
    std::optional<double> updateDateToShow;
};

struct ImageCache {
    static constexpr std::string_view TYPE_NAME = "belote::ImageCache";

    [[nodiscard]] static ImageCache fromBitmapData(const platform::Bitmap& data,
                                                   const Campain& owner);

    /// Nothing when the size does not match the pixels.
    [[nodiscard]] std::optional<platform::Bitmap> getBitmap() const;

    [[nodiscard]] bool belongsTo(const Campain& campain) const {
        return campaignId == campain.id && imageURL == campain.imageURL;
    }

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// Alpha, red, green and blue, not premultiplied, row by row from the top.
    std::string pixels;
    std::string campaignId;
    std::string imageURL;
};

void to_json(nlohmann::json& fields, const Campain& campain);
void from_json(const nlohmann::json& fields, Campain& campain);
void to_json(nlohmann::json& fields, const ImageCache& cache);
void from_json(const nlohmann::json& fields, ImageCache& cache);

} // namespace belote
