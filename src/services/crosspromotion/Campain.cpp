/*
 * Holds the rules for when a campaign may be shown, and converts campaigns and their pictures to
 * and from their stored form. A service reply is checked key by key before `parse` builds a
 * campaign, and `merge` then folds it into the one already held. A show needs two things:
 * `dueDate` must have passed and the count must be below the cap; `recordShow` moves both.
 * Pictures are stored with alpha first and carry their campaign's id and address, by which a stale
 * one is recognised.
 */
#include "services/crosspromotion/Campain.h"

#include "model/SharedObjectStore.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace belote {
namespace {

using nlohmann::json;
using platform::Bitmap;

constexpr double MILLISECONDS_PER_DAY = 86'400'000;

// The rest of the date arithmetic counts in milliseconds, so `WallTime` must tick in them.
double inMilliseconds(platform::WallTime time) {
    return static_cast<double>(time.time_since_epoch().count());
}

bool isId(const json& value) {
    return value.is_string() || value.is_number_integer();
}

bool isText(const json& value) {
    return value.is_string() || value.is_null();
}

bool isWhole(const json& value) {
    return value.is_number_integer();
}

bool isInt(const json& value) {
    // Compared as a double because the value may not fit an int: 2147483647 and -2147483647 pass,
    // 2147483648 does not.
    return isWhole(value) && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

bool isCampaign(const json& reply) {
    const auto has = [&reply](const char* key, bool (*isOfItsKind)(const json&)) {
        // `contains` is false for a reply that is not an object. It must come first, since reading
        // an absent key of a const json is undefined.
        return reply.contains(key) && isOfItsKind(reply[key]);
    };
    return has("campaignId", isId) && has("crossPromotionTypeEnum", isText) &&
           has("displayInterval", isInt) && has("crossPromotionValue", isText) &&
           has("imageURL", isText) && has("maxVisualization", isInt) && has("lastUpdate", isWhole);
}

std::string asText(const json& value) {
    if (value.is_null()) {
        return {};
    }
    // A number becomes its digits, so the ids 42 and "42" count as the same campaign.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Copies pixels, each starting from that channel: 3 moves the last to the front, 1 moves it back.
template <class Bytes>
Bytes rotateChannels(const auto& pixels, std::size_t firstChannel) {
    constexpr std::size_t CHANNELS = Bitmap::BYTES_PER_PIXEL;
    Bytes rotated(pixels.size(), 0);
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += CHANNELS) {
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            // With four channels and `firstChannel` 3, the bytes R G B A come out as A R G B, and
            // 1 turns them back. The size must be a multiple of the channel count, or the last
            // pixel would run past the end.
            rotated[pixel + channel] = static_cast<typename Bytes::value_type>(
                pixels[pixel + (channel + firstChannel) % CHANNELS]);
        }
    }
    return rotated;
}

} // namespace

Campain Campain::blank() {
    // With 0 shows made and a cap of -1, `hasShowsLeft` is false. `isDue` alone would let it
    // through, since its date lies before 1970.
    return {.id = "-1", .interval = -1, .maxVisualization = -1, .updateDateToShow = -1};
}

std::optional<Campain> Campain::parse(std::string_view reply, platform::WallTime now) {
    // With exceptions off, malformed text gives a discarded value, which `isCampaign` refuses.
    const json fields = json::parse(reply, nullptr, false);
    if (!isCampaign(fields)) {
        return std::nullopt;
    }
    // `lastUpdate` keeps its low 32 bits: 4294967301 becomes 5. The count of shows starts at 0,
    // and the time is that of the fetch, so a new campaign waits one full interval before its
    // first show.
    return Campain{
        .id = asText(fields["campaignId"]),
        .crossPromotionEnum = asText(fields["crossPromotionTypeEnum"]),
        .interval = fields["displayInterval"],
        .crossPromotionValue = asText(fields["crossPromotionValue"]),
        .imageURL = asText(fields["imageURL"]),
        .maxVisualization = fields["maxVisualization"],
        .lastUpdate = static_cast<std::int32_t>(fields["lastUpdate"].get<std::int64_t>()),
        .updateDateToShow = inMilliseconds(now),
    };
}

bool Campain::merge(const Campain& fetched) {
    // Another id means another campaign, so the count and the waiting time start afresh with it.
    if (id != fetched.id) {
        *this = fetched;
        return true;
    }
    // Must be compared before `copy` overwrites `imageURL`.
    const bool pictureMoved = imageURL != fetched.imageURL;
    if (lastUpdate != fetched.lastUpdate) {
        copy(fetched);
    }
    return pictureMoved;
}

// The count of shows is taken over too, and `parse` leaves it at 0. A changed campaign thus gets
// its full cap again, while its waiting time still runs from the last show.
void Campain::copy(const Campain& campain) {
    Campain updated = campain;
    updated.id = id;
    updated.updateDateToShow = updateDateToShow;
    *this = std::move(updated);
}

std::optional<double> Campain::dueDate() const {
    if (!updateDateToShow) {
        return std::nullopt;
    }
    // An interval of 2 after a show at 1000000000 gives 1000000000 + 172800000 = 1172800000.
    return *updateDateToShow + interval * MILLISECONDS_PER_DAY;
}

bool Campain::isDue(platform::WallTime now) const {
    const auto due = dueDate();
    return due && *due <= inMilliseconds(now);
}

void Campain::recordShow(platform::WallTime now) {
    updateDateToShow = inMilliseconds(now);
    ++currentVisualization;
}

ImageCache ImageCache::fromBitmapData(const Bitmap& data, const Campain& owner) {
    return {static_cast<std::uint32_t>(data.width), static_cast<std::uint32_t>(data.height),
            rotateChannels<std::string>(data.pixels, 3), owner.id, owner.imageURL};
}

std::optional<Bitmap> ImageCache::getBitmap() const {
    const std::uint64_t count = std::uint64_t{width} * height;
    // The bound on `count` comes before the multiplication to keep it from wrapping. At four bytes
    // a pixel, 2 by 3 pixels need exactly 24 bytes; a side of 0 is refused.
    if (count == 0 || count > pixels.size() || count * Bitmap::BYTES_PER_PIXEL != pixels.size()) {
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    bitmap.pixels = rotateChannels<std::vector<std::uint8_t>>(pixels, 1);
    return bitmap;
}

void to_json(json& fields, const Campain& campain) {
    fields = {
        {"id", campain.id},
        {"crossPromotionEnum", campain.crossPromotionEnum},
        {"interval", campain.interval},
        {"crossPromotionValue", campain.crossPromotionValue},
        {"imageURL", campain.imageURL},
        {"maxVisualization", campain.maxVisualization},
        {"currentVisualization", campain.currentVisualization},
        {"lastUpdate", campain.lastUpdate},
    };
    // An unset time is left out of the record, and `from_json` takes the missing key as unset.
    if (campain.updateDateToShow) {
        fields["updateDateToShow"] = *campain.updateDateToShow;
    }
}

void from_json(const json& fields, Campain& campain) {
    // Values go to members by position, so this order must follow the declarations in the struct.
    // `at` throws when a key is absent.
    campain = {fields.at("id"),
               fields.at("crossPromotionEnum"),
               toInt(fields.at("interval")),
               fields.at("crossPromotionValue"),
               fields.at("imageURL"),
               toInt(fields.at("maxVisualization")),
               toInt(fields.at("currentVisualization")),
               toInt(fields.at("lastUpdate"))};
    if (fields.contains("updateDateToShow")) {
        campain.updateDateToShow = fields["updateDateToShow"].get<double>();
    }
}

void to_json(json& fields, const ImageCache& cache) {
    fields = {
        {"width", cache.width},           {"height", cache.height},     {"pixels", cache.pixels},
        {"campaignId", cache.campaignId}, {"imageURL", cache.imageURL},
    };
}

void from_json(const json& fields, ImageCache& cache) {
    cache = {static_cast<std::uint32_t>(toInt(fields.at("width"))),
             static_cast<std::uint32_t>(toInt(fields.at("height"))), fields.at("pixels"),
             fields.at("campaignId"), fields.at("imageURL")};
}

} // namespace belote
