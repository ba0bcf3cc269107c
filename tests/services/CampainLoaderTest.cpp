/*
 * Tests the loading of a campaign's picture with the network, the worker and the decoder replaced
 * by small fakes. One test checks which addresses are asked for at all. The other follows a
 * picture from the request through the HTTP answer and the decoder to takeBitmap(), driving the
 * timers by hand, so no real connection or image is needed.
 */
#include "services/crosspromotion/CampainLoader.h"

#include "platform/runtime/InlineWorker.h"
#include "support/RuntimeTest.h"

namespace belote {
namespace {

using namespace platform;

/// Answers nothing; only notes what it was asked for.
class SilentHttp : public HttpClient {
public:
    Handle send(HttpRequest request, std::function<void(HttpResponse)> /*done*/) override {
        urls.push_back(request.url);
        return {};
    }

    std::vector<std::string> urls;
};

/// Answers every request with the same bytes, on the runtime's next turn.
class AnsweringHttp : public HttpClient {
public:
    // Answering through a timer keeps done from running inside send(), so the caller has its
    // handle before the answer comes.
    Handle send(HttpRequest /*request*/, std::function<void(HttpResponse)> done) override {
        return Runtime::current().timers.after(Duration::zero(),
                                               [done = std::move(done)] { done({.body = "png"}); });
    }
};

/// Reads any bytes as a picture of three by two.
class AnyPicture : public ImageDecoder {
public:
    // The "png" body is no real picture, so the size returned here is what the loader must hand
    // over.
    [[nodiscard]] std::optional<Bitmap> decode(std::string_view /*bytes*/,
                                               std::size_t /*maxPixels*/) const override {
        return Bitmap(3, 2);
    }
};

using CampainLoaderTest = RuntimeTest;

TEST_F(CampainLoaderTest, AsksForAPictureOverHttpAndHttpsOnly) {
    const std::vector<std::pair<std::string, bool>> addressesAndWhetherAsked{
        {"http://127.0.0.1/a.png", true},
        {"https://example.org/a.png", true},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/a.png", false},
        {"gopher://127.0.0.1/a.png", false},
        {"data:image/png;base64,iVBORw0KGgo=", false},
        {"//example.org/a.png", false},
        {"/a.png", false},
        {"", false},
    };
    const auto http = std::make_shared<SilentHttp>();
    runtime->devices.http = http;
    for (const auto& [address, asked] : addressesAndWhetherAsked) {
        // The same client serves all addresses, so its notes are emptied before each.
        http->urls.clear();
        const auto loader =
            CampainLoader::start({.crossPromotionEnum = "DIRECT_LINK", .imageURL = address});
        // A refused address still gives a loader, one that asks for nothing; null is kept for a
        // campaign of another type. The request goes out within start() itself, as no timer is run
        // before the check.
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(http->urls, asked ? std::vector{address} : std::vector<std::string>()) << address;
    }
    EXPECT_EQ(CampainLoader::start({.crossPromotionEnum = "OTHER", .imageURL = "http://a/b"}),
              nullptr);
}

TEST_F(CampainLoaderTest, GivesItsPictureUpOnceItHasCome) {
    runtime->devices.http = std::make_shared<AnsweringHttp>();
    runtime->devices.worker = std::make_shared<InlineWorker>();
    runtime->devices.images = std::make_shared<AnyPicture>();
    const auto loader =
        CampainLoader::start({.crossPromotionEnum = "DIRECT_LINK", .imageURL = "http://a/b.png"});
    int completions = 0;
    const Handle completed = loader->complete.connect([&completions] { ++completions; });
    // Nothing can be taken before the answer has come. After two turns the signal must have fired
    // just once, and taking the picture moves it out, so a second take finds nothing.
    EXPECT_EQ(loader->takeBitmap(), std::nullopt);
    runtime->timers.advance({});
    runtime->timers.advance({});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loader->takeBitmap(), Bitmap(3, 2));
    EXPECT_EQ(loader->takeBitmap(), std::nullopt);
}

} // namespace
} // namespace belote
