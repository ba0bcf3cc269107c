#include "platform/desktop/CurlHttpClient.h"

#include "support/LoopbackServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace platform {
namespace {

using namespace std::chrono_literals;

class CurlHttpClientTest : public testing::Test {
protected:
    ~CurlHttpClientTest() override { testOver.count_down(); }

    void addRoutes(httplib::Server& routes) {
        routes.Get("/ten", [](auto&, auto& reply) { reply.body = "0123456789"; });
        routes.Post("/form",
                    [](auto& asked, auto& reply) { reply.body = asked.get_param_value("b"); });
        routes.Get("/broken", [](auto&, auto& reply) { reply.status = 500; });
        routes.Get("/go", [](auto& asked, auto& reply) {
            reply.set_redirect(asked.get_param_value("to"));
        });
        routes.Get("/loop", [](auto&, auto& reply) { reply.set_redirect("/loop"); });
        routes.Get("/hang", [this](auto&, auto&) { testOver.wait(); });
    }

    HttpResponse fetch(HttpRequest request) {
        HttpResponse result{.body = "no answer"};
        const Handle sent =
            client->send(std::move(request), [&](auto response) { result = response; });
        client->waitUntilIdle();
        EXPECT_FALSE(sent.active());
        return result;
    }

    std::latch testOver{1};
    LoopbackServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    std::optional<CurlHttpClient> client{std::in_place};
};

TEST_F(CurlHttpClientTest, GetsPostsAndFollowsRedirects) {
    const HttpResponse response = fetch({.url = server.url("/go?to=/ten"), .maxBytes = 10});
    EXPECT_FALSE(response.error);
    EXPECT_EQ(response.body, "0123456789");
    EXPECT_EQ(fetch({.url = server.url("/form"), .form = "a=1&b=x%20y"}).body, "x y");
}

TEST_F(CurlHttpClientTest, ARequestThatFollowsNoRedirectStaysWithItsHost) {
    std::atomic<int> visits = 0;
    const LoopbackServer elsewhere([&visits](httplib::Server& routes) {
        routes.Get("/ten", [&visits](auto&, auto& reply) {
            ++visits;
            reply.body = "0123456789";
        });
    });
    const std::string away = server.url("/go?to=") + elsewhere.url("/ten");
    EXPECT_EQ(fetch({.url = away}).body, "0123456789");
    EXPECT_EQ(visits, 1);

    const HttpResponse response = fetch({.url = away, .followRedirects = false});
    EXPECT_EQ(response.error.value_or(HttpError{}).number, 302);
    EXPECT_EQ(visits, 1);
}

TEST_F(CurlHttpClientTest, ReportsEveryFailureWithItsNumber) {
    const std::string down = LoopbackServer([](httplib::Server&) {}).url("/");
    const std::vector<std::pair<HttpRequest, int>> cases{
        {{.url = down}, CURLE_COULDNT_CONNECT},
        {{.url = server.url("/hang"), .timeout = 50ms}, CURLE_OPERATION_TIMEDOUT},
        {{.url = server.url("/broken")}, 500},
        {{.url = server.url("/ten"), .maxBytes = 9}, CURLE_FILESIZE_EXCEEDED},
        {{.url = server.url("/loop")}, CURLE_TOO_MANY_REDIRECTS},
        {{.url = server.url("/go?to=file:///etc/passwd")}, CURLE_UNSUPPORTED_PROTOCOL},
        {{.url = server.url("/go?to=ftp://127.0.0.1/")}, CURLE_UNSUPPORTED_PROTOCOL},
        {{.url = "file:///etc/passwd"}, CURLE_UNSUPPORTED_PROTOCOL},
        {{.url = ""}, CURLE_URL_MALFORMAT},
    };
    for (const auto& [request, number] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.error.value_or(HttpError{}).number, number);
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(CurlHttpClientTest, ACancelledRequestIsNeverCompleted) {
    Handle sent = client->send({.url = server.url("/ten")}, [](auto) { ADD_FAILURE(); });
    EXPECT_TRUE(client->busy());
    sent.cancel();
    EXPECT_FALSE(client->busy());
    EXPECT_FALSE(fetch({.url = server.url("/ten")}).error);
}

TEST_F(CurlHttpClientTest, AHangingRequestHoldsUpNeitherOthersNorTheEnd) {
    const auto start = std::chrono::steady_clock::now();
    Handle hanging = client->send({.url = server.url("/hang")}, [](auto) { ADD_FAILURE(); });
    const Handle other = client->send({.url = server.url("/ten")}, [&](auto) { hanging.cancel(); });
    client->waitUntilIdle();

    hanging = client->send({.url = server.url("/hang")}, [](auto) { ADD_FAILURE(); });
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpRequest().timeout / 2);
}

} // namespace
} // namespace platform
