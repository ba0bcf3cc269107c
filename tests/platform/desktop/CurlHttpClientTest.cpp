/*
 * Checks the HTTP client against real servers on the loopback interface, one of which answers both
 * http and https. The fixture's routes redirect, echo, fail, wait or count visits, and fetch sends
 * a request and drives the client until its callback has run. Handlers work on the server's
 * threads, so what they share with the test is a latch or an atomic. Failures are compared by one
 * number, which is either a curl code or an HTTP status.
 */
#include "platform/desktop/CurlHttpClient.h"

#include "platform/runtime/Url.h"
#include "support/DualLoopbackServer.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Each is short, and a few of them are longer than the request may take.
constexpr auto HOP_WAIT = 150ms;
// Two waits make 300 ms and fit; a third makes 450 ms and does not.
constexpr auto CHAIN_TIMEOUT = 400ms;

class CurlHttpClientTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so handlers still waiting in /hang are
    // released before the server is taken down.
    ~CurlHttpClientTest() override { testOver.count_down(); }

    void addRoutes(httplib::Server& routes) {
        routes.Get("/ten", [](auto&, auto& reply) { reply.body = "0123456789"; });
        routes.Post("/form",
                    [](auto& asked, auto& reply) { reply.body = asked.get_param_value("b"); });
        routes.Get("/broken", [](auto&, auto& reply) { reply.status = 500; });
        const auto go = [](const httplib::Request& asked, httplib::Response& reply) {
            // A route without a status parameter redirects with 302.
            const std::string status = asked.get_param_value("status");
            reply.set_redirect(asked.get_param_value("to"),
                               status.empty() ? 302 : std::stoi(status));
        };
        routes.Get("/go", go).Post("/go", go);
        const auto echo = [](const httplib::Request& asked, httplib::Response& reply) {
            // A GET without a body gives "GET " with the trailing space, as the expectations have
            // it.
            reply.body = asked.method + " " + asked.body;
        };
        routes.Get("/echo", echo).Post("/echo", echo);
        // Each of the hops is one redirect.
        routes.Post(R"(/hops/(\d+))", [](auto& asked, auto& reply) {
            const int hops = std::stoi(asked.matches[1]);
            if (hops > 0) {
                // Status 307 keeps the method, so each further hop is again a POST that this route
                // accepts.
                reply.set_redirect("/hops/" + std::to_string(hops - 1), 307);
            }
        });
        // Each of the slow hops waits before its redirect.
        routes.Get(R"(/slow/(\d+))", [](auto& asked, auto& reply) {
            // The last answer waits as well: /slow/4 means five waits and four redirects.
            std::this_thread::sleep_for(HOP_WAIT);
            const int hops = std::stoi(asked.matches[1]);
            if (hops > 0) {
                reply.set_redirect("/slow/" + std::to_string(hops - 1));
            }
        });
        routes.Get("/loop", [](auto&, auto& reply) { reply.set_redirect("/loop"); });
        routes.Get("/hang", [this](auto&, auto&) { testOver.wait(); });
        routes.Get("/scheme",
                   [](auto& asked, auto& reply) { reply.body = asked.ssl ? "https" : "http"; });
        const auto counted = [this](const httplib::Request&, httplib::Response&) {
            ++countedVisits;
        };
        routes.Get("/counted", counted).Post("/counted", counted);
    }

    /// Where the server answers with a redirect of that status to `to`.
    static std::string moving(int status, const std::string& to) {
        // Encoding keeps a target with its own query in one parameter, so redirects can be nested.
        return fmt::format("/go?status={}&to={}", status, percentEncode(to));
    }

    HttpResponse fetch(HttpRequest request) {
        // The preset body would show up in a comparison if the callback never ran.
        HttpResponse result{.body = "no answer"};
        const Handle sent =
            client->send(std::move(request), [&](auto response) { result = response; });
        // The callback writes to a local variable, so the request must be finished before this
        // function returns.
        client->waitUntilIdle();
        EXPECT_FALSE(sent.active());
        return result;
    }

    // Declared before the server and therefore destroyed after it, since its handlers use the
    // latch and the counter.
    std::latch testOver{1};
    std::atomic<int> countedVisits = 0;
    DualLoopbackServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    // Optional, so that a test can rebuild the client without the authority or destroy it early.
    std::optional<CurlHttpClient> client{std::in_place, [] {}, server.authority()};
};

TEST_F(CurlHttpClientTest, GetsPostsAndFollowsRedirects) {
    // The body is exactly 10 bytes long, so the limit itself is still allowed; a limit of 9 fails
    // in a later test.
    const HttpResponse response = fetch({.url = server.url("/go?to=/ten"), .maxBytes = 10});
    EXPECT_FALSE(response.error);
    EXPECT_EQ(response.body, "0123456789");
    EXPECT_EQ(fetch({.url = server.url("/form"), .form = "a=1&b=x%20y"}).body, "x y");
}

// The server's authority is known to the fixture's client alone.
TEST_F(CurlHttpClientTest, TrustsAnHttpsHostOnlyWhereAnAuthorityVouchesForIt) {
    EXPECT_EQ(fetch({.url = server.secureUrl("/scheme")}).body, "https");
    // The client is rebuilt without the server's authority, so the same address must now be
    // refused.
    client.emplace();
    const HttpResponse response = fetch({.url = server.secureUrl("/scheme")});
    EXPECT_EQ(response.error.value_or(HttpError{}).number, CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(CurlHttpClientTest, ARequestForItsHostAloneFollowsNoRedirectAway) {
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

    // The redirect is reported as an error with its status, and the unchanged count shows that the
    // other server was not contacted.
    const HttpResponse response = fetch({.url = away, .redirects = Redirects::SAME_HOST});
    EXPECT_EQ(response.error.value_or(HttpError{}).number, 302);
    EXPECT_EQ(visits, 1);
}

// The form is posted again only where the status says that the method stays.
TEST_F(CurlHttpClientTest, ARequestForItsHostAloneFollowsRedirectsWithinIt) {
    const auto moved = [this](int status, const std::string& to) {
        return server.url(moving(status, to));
    };
    // In the nested 302 and 307 the first hop turns the POST into a GET, and the second keeps that
    // GET instead of bringing the form back. The last case moves from http to https and on within
    // https, and the form goes along.
    const std::vector<std::tuple<std::string, std::optional<std::string>, std::string>> cases{
        {moved(307, "/echo"), "a=1", "POST a=1"},
        {moved(308, server.url("/echo")), "a=1", "POST a=1"},
        {moved(303, "/echo"), "a=1", "GET "},
        {moved(302, "/echo"), "a=1", "GET "},
        {moved(301, "/echo"), "a=1", "GET "},
        {moved(307, "/echo"), std::nullopt, "GET "},
        {moved(302, moved(307, "/echo")), "a=1", "GET "},
        {moved(307, server.secureUrl(moving(307, "/echo"))), "a=1", "POST a=1"},
    };
    for (const auto& [url, form, echoed] : cases) {
        SCOPED_TRACE(url);
        const HttpResponse response =
            fetch({.url = url, .form = form, .redirects = Redirects::SAME_HOST});
        EXPECT_FALSE(response.error);
        EXPECT_EQ(response.body, echoed);
    }
    const auto hops = [this](int count) {
        return fetch({.url = server.url(fmt::format("/hops/{}", count)),
                      .form = "a=1",
                      .redirects = Redirects::SAME_HOST});
    };
    // Five redirects are followed and the sixth is refused.
    EXPECT_FALSE(hops(5).error);
    EXPECT_EQ(hops(6).error.value_or(HttpError{}).number, CURLE_TOO_MANY_REDIRECTS);
}

// Followed, the redirect to https is answered by the server's https side; not followed, it is an
// error of its status.
TEST_F(CurlHttpClientTest, ARequestForItsHostAloneMayMoveToHttpsOfTheSameHostOnly) {
    const std::string otherPort = "https://127.0.0.1:1/scheme";
    const std::string otherName = "http://localhost" + server.url("/scheme").substr(16);
    // The number 0 stands for no error, as value_or supplies a default HttpError.
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {server.secureUrl("/scheme"), 0, "https"}, {otherPort, 307, ""}, {otherName, 307, ""}};
    for (const auto& [to, number, body] : cases) {
        SCOPED_TRACE(to);
        const std::string url = server.url(moving(307, to));
        const HttpResponse response = fetch({.url = url, .redirects = Redirects::SAME_HOST});
        EXPECT_EQ(response.error.value_or(HttpError{}).number, number);
        EXPECT_EQ(response.body, body);
    }
}

// Each hop is weighed against the one before: what went by https would go in clear to the address
// that the host has just moved it from.
TEST_F(CurlHttpClientTest, ARequestForItsHostAloneNeverGoesBackFromHttpsToHttp) {
    const std::vector<std::pair<int, std::optional<std::string>>> cases{{307, "a=1"},
                                                                        {302, std::nullopt}};
    for (const auto& [status, form] : cases) {
        SCOPED_TRACE(status);
        // The chain starts on http, moves to https and is then sent back to http. The first move
        // is followed and the second is not, so the error carries the status of the second and
        // /counted gets no visit.
        const std::string back = server.secureUrl(moving(status, server.url("/counted")));
        const HttpResponse response = fetch({.url = server.url(moving(status, back)),
                                             .form = form,
                                             .redirects = Redirects::SAME_HOST});
        EXPECT_EQ(response.error.value_or(HttpError{}).number, status);
        EXPECT_EQ(countedVisits, 0);
    }
}

// Whoever follows them, the hops of a chain share the request's one timeout.
TEST_F(CurlHttpClientTest, AChainOfRedirectsTakesNoLongerThanTheRequestMay) {
    for (const Redirects redirects : {Redirects::SAME_HOST, Redirects::ANY_HOST}) {
        SCOPED_TRACE(static_cast<int>(redirects));
        const HttpResponse response =
            fetch({.url = server.url("/slow/4"), .timeout = CHAIN_TIMEOUT, .redirects = redirects});
        EXPECT_EQ(response.error.value_or(HttpError{}).number, CURLE_OPERATION_TIMEDOUT);
    }
}

TEST_F(CurlHttpClientTest, ReportsEveryFailureWithItsNumber) {
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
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
        // A failed request passes on no partial body, even if some bytes had arrived before the
        // limit was hit.
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(CurlHttpClientTest, ACancelledRequestIsNeverCompleted) {
    Handle sent = client->send({.url = server.url("/ten")}, [](auto) { ADD_FAILURE(); });
    EXPECT_TRUE(client->busy());
    sent.cancel();
    EXPECT_FALSE(client->busy());
    // This second request drives the client again, which would give the cancelled callback its
    // chance to run.
    EXPECT_FALSE(fetch({.url = server.url("/ten")}).error);
}

TEST_F(CurlHttpClientTest, AHangingRequestHoldsUpNeitherOthersNorTheEnd) {
    const auto start = std::chrono::steady_clock::now();
    Handle hanging = client->send({.url = server.url("/hang")}, [](auto) { ADD_FAILURE(); });
    // Only this callback ends the hanging request, so the wait returns early just if the other
    // request gets through beside it.
    const Handle other = client->send({.url = server.url("/ten")}, [&](auto) { hanging.cancel(); });
    client->waitUntilIdle();

    hanging = client->send({.url = server.url("/hang")}, [](auto) { ADD_FAILURE(); });
    // Destroying the client must abandon the running request. Waiting for its timeout would exceed
    // the bound below.
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpRequest().timeout / 2);
}

} // namespace
} // namespace platform
