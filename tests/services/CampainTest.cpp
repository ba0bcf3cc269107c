/*
 * Tests how a campaign is read from a server's JSON reply, merged with the copy already held, and
 * how its picture is stored. A reply must have each of its fields in the right type and range, or
 * parsing gives nothing.
 */
#include "services/crosspromotion/Campain.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr WallTime NOW{1000ms};

// The last value is wider than 32 bits on purpose: its low half, 0xFFFFFFFE, is -2 as a signed
// number.
json reply() {
    return {{"campaignId", 7},
            {"crossPromotionTypeEnum", "DIRECT_LINK"},
            {"displayInterval", 2},
            {"crossPromotionValue", "market://a"},
            {"imageURL", "http://b"},
            {"maxVisualization", 3},
            {"lastUpdate", 0x1'FFFF'FFFE}};
}

Campain parsed() {
    return Campain::parse(reply().dump(), NOW).value();
}

TEST(Campain, ReadsAReplyWithItsIdAsTextAndItsChangeMarkWrapped) {
    EXPECT_EQ(parsed(), (Campain{"7", "DIRECT_LINK", 2, "market://a", "http://b", 3, 0, -2, 1000}));
}

TEST(Campain, RefusesAReplyOfTheWrongShape) {
    std::vector<std::string> bodies{
        "<html>", "null", "7", "[]", "{}", reply().dump() + "}", std::string(60'000, '[')};
    // Each field in turn gets four wrong values and is then removed, while the others stay valid,
    // so a refusal is due to that field.
    const json whole = reply();
    for (const auto& field : whole.items()) {
        json changed = whole;
        for (const json& wrong : {json::array(), json::object(), json(true), json(1e300)}) {
            changed[field.key()] = wrong;
            bodies.push_back(changed.dump());
        }
        changed.erase(field.key());
        bodies.push_back(changed.dump());
    }
    json tooLarge = whole;
    // This is 2^32, which would wrap to 0. Unlike the change mark, a count out of range is
    // refused.
    tooLarge["maxVisualization"] = 1LL << 32;
    bodies.push_back(tooLarge.dump());

    for (const std::string& body : bodies) {
        EXPECT_EQ(Campain::parse(body, NOW), std::nullopt) << body.substr(0, 200);
    }
}

TEST(Campain, MergesByIdThenByChangeMark) {
    Campain shown = parsed();
    shown.recordShow(NOW + 1s);
    Campain held = shown;
    Campain fetched = parsed();

    // With the same id and mark, the new interval is ignored.
    fetched.interval = 9;
    EXPECT_FALSE(held.merge(fetched));
    EXPECT_EQ(held, shown);

    // The mark goes from -2 to -1, so the fetched values are taken over, but the held time of 2000
    // stays.
    ++fetched.lastUpdate;
    fetched.imageURL = "http://c";
    EXPECT_TRUE(held.merge(fetched));
    EXPECT_EQ(held, (Campain{"7", "DIRECT_LINK", 9, "market://a", "http://c", 3, 0, -1, 2000}));

    // Another id replaces the campaign whole, its time included.
    fetched.id = "8";
    EXPECT_TRUE(held.merge(fetched));
    EXPECT_EQ(held, fetched);
}

TEST(ImageCache, KeepsAlphaFirstAndRefusesASizeThatIsNotThatOfItsPixels) {
    Bitmap picture(2, 1);
    // Two pixels in the order red, green, blue, alpha; the cache moves the fourth byte to the
    // front. None is zero, which would cut the expected literal short.
    picture.pixels = {1, 2, 3, 4, 5, 6, 7, 255};
    ImageCache cache = ImageCache::fromBitmapData(picture, parsed());
    EXPECT_EQ(cache.pixels, "\x04\x01\x02\x03\xFF\x05\x06\x07");
    EXPECT_EQ(cache.getBitmap(), picture);

    // The last one comes to eight bytes when counted in 32 bits.
    for (const std::uint32_t width : {0U, 1U, 3U, 0x4000'0002U}) {
        cache.width = width;
        EXPECT_EQ(cache.getBitmap(), std::nullopt) << width;
    }
}

} // namespace
} // namespace belote
