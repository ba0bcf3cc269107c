#include "services/crosspromotion/CampainLoader.h"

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
        http->urls.clear();
        const auto loader =
            CampainLoader::start({.crossPromotionEnum = "DIRECT_LINK", .imageURL = address});
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(http->urls, asked ? std::vector{address} : std::vector<std::string>()) << address;
    }
    EXPECT_EQ(CampainLoader::start({.crossPromotionEnum = "OTHER", .imageURL = "http://a/b"}),
              nullptr);
}

} // namespace
} // namespace belote
