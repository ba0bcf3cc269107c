/*
 * Launches the application, or a bare runtime, with chosen service settings and reads back what
 * the services logged or asked for. The first three tests go through the launch of AppTest and
 * search the captured log for the order of the start, for account values and for the push token.
 * The last one replaces the runtime's HTTP device with a double that records each address and
 * fails, then runs a minute of virtual time to count the attempts.
 */
#include "model/Const.h"
#include "platform/display/Display.h"
#include "platform/extensions/Extensions.h"
#include "services/InstallationAudit.h"
#include "services/PushController.h"
#include "services/WebService.h"
#include "services/crosspromotion/Crosspromotion.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

#include <algorithm>

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;

using StartUpServicesTest = AppTest;

TEST_F(StartUpServicesTest, StartInTheirOrder) {
    // The lines belong to the harness that the fixture owns, so this reference holds until the
    // next launch.
    const auto& lines = launch({.standIns = true,
                                .settings = {{"BELOTE_WEB_HOST", WebService::deadHost()},
                                             {"BELOTE_ANALYTICS_CODE", "id"},
                                             {"BELOTE_FACEBOOK_APP_ID", "42"}}})
                            .logged.lines;
    auto line = lines.begin();
    for (const std::string_view step :
         {"[InstallationAudit] tryToSendInstallationData", R"([Analytics] screen "init")",
          "[Social] started", "[Social] installation reported", "[Push] device ready",
          "[Push] registered", "[Push] local notifications cleared", "Crosspromotion init",
          "CREATE BANNER", "[ReviewBoxHelper] initialize ok",
          "[ReviewBoxHelper] rule app launch called"}) {
        // The search resumes at the line that the previous step matched, so the steps must appear
        // in the listed order, while other lines may lie between them.
        line = std::find_if(line, lines.end(),
                            [&](const std::string& text) { return text.starts_with(step); });
        // Stops at the first step that is missing; a search that went on from the end would report
        // every later step as missing too.
        ASSERT_NE(line, lines.end()) << step;
    }
}

TEST_F(StartUpServicesTest, NoAccountValueIsLogged) {
    // One map feeds both the launch and the check below, so an account added here is set and also
    // looked for in the log.
    const std::map<std::string, std::string, std::less<>> accounts{
        {"BELOTE_WEB_HOST", WebService::deadHost()},
        {"BELOTE_STORE_APP_ID", "store-account"},
        {"BELOTE_IOS_APP_ID", "ios-account"},
        {"BELOTE_PUBLISHER", "publisher-account"},
        {"BELOTE_ANALYTICS_CODE", "analytics-account"},
        {"BELOTE_FACEBOOK_APP_ID", "facebook-account"},
        {"BELOTE_BANNER_AD_UNITS", "banner-account"},
        {"BELOTE_INTERSTITIAL_AD_UNITS", "interstitial-account"},
    };
    launch({.device = {.manufacturer = "Android", .isDebugger = true},
            .standIns = true,
            .settings = accounts});
    // The first invitation passes through the login, the second comes straight to the dialog, so
    // both ways get a chance to log an account value.
    app().advance(30s);
    app().tap("main_btnInviteFriends");
    app().tap("login-accept");
    app().tap("dialog-send");
    app().tap("main_btnPlayNow");
    app().tap("main_btnInviteFriends");
    app().tap("dialog-send");
    app().pressKey(Key::BACK);
    app().tap("btnMoreGames_fr");
    app().waitForNetwork();

    // An empty log would contain no account value either, so this makes sure that there was
    // something to search.
    EXPECT_GT(app().logged.lines.size(), 20U);
    for (const auto& [name, value] : accounts) {
        EXPECT_FALSE(app().logged.contains(value)) << name;
    }
}

TEST_F(StartUpServicesTest, PushRegistersOnceAndNeverLogsItsToken) {
    const LogCapture& logged = launch({.standIns = true}).logged;
    // The launch has registered already; the count of exactly one line below shows that a second
    // initialization adds no registration.
    PushController::instance().initialize();
    PushExtension& push = *Extensions::current().push;
    push.tokenGranted.emit("secret");
    push.permissionRefused.emit("no");
    // The byte FF occurs in no valid UTF-8 text, so this payload cannot be written as JSON just as
    // it is. The expectation below stops after the first pair and leaves the form of the broken
    // one open.
    push.pushReceived.emit({{"alert", "hello"}, {"broken", "\xFF"}});

    EXPECT_EQ(std::ranges::count(logged.lines, "[Push] registered"), 1);
    EXPECT_FALSE(logged.contains("secret"));
    EXPECT_TRUE(logged.contains("\n TOKEN: no "));
    EXPECT_TRUE(logged.contains(R"( TOKEN: {"alert":"hello",)"));
}

/// Fails every request at once, as a host that is down does, so that what retries shows it.
class DeadHttp : public HttpClient {
public:
    // The failure is delivered by a timer without delay instead of within the call, so the caller
    // has its handle before `done` runs.
    Handle send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        urls.push_back(request.url);
        return Runtime::current().timers.after(Duration::zero(), [done = std::move(done)] {
            done({.error = HttpError{.number = 7, .text = "down"}});
        });
    }

    // One entry for each request in the order of sending, repeats included, so that retries can be
    // counted.
    std::vector<std::string> urls;
};

class WebHostTest : public RuntimeTest {
protected:
    /// The addresses that the report and the campaign ask for in the first minute of a run.
    std::vector<std::string> askedInAMinute() {
        // The restart comes first because it replaces the runtime, and a double installed before
        // it would go with the old one. The double must then be in place before the services start
        // to ask.
        restartRuntime();
        const auto http = std::make_shared<DeadHttp>();
        runtime->devices.http = http;
        Display::current().start();
        InstallationAudit::instance().registerAppStartup(Const::APPLICATION);
        // Named, so that it lives through the minute that follows.
        const Crosspromotion promotion(Const::APPLICATION, "fr");
        Display::current().advance(1min);
        return http->urls;
    }
};

TEST_F(WebHostTest, WithoutOneNothingIsSentAndNothingAskedAgain) {
    EXPECT_EQ(askedInAMinute(), std::vector<std::string>());

    // Takes effect in the next call, which restarts the runtime with the options as they are then.
    options.settings["BELOTE_WEB_HOST"] = "https://example.org:8443";
    const auto asked = askedInAMinute();
    const auto count = [&asked](const std::string& path) {
        return std::ranges::count(asked, "https://example.org:8443" + path);
    };
    // The report fails like every other request, yet it is not sent again within the minute.
    EXPECT_EQ(count("/site/mobile/audit/installation/v3"), 1);
    // At once, then every ten seconds.
    EXPECT_EQ(count("/site/crosspromotion/getCampaign"
                    "?applicationName=VODUVO_ZIDI_RIDURIZ&locale=fr&version=1.0"),
              7);
    // One report and seven campaign requests: the first at once, the others at 10, 20, 30, 40, 50
    // and 60 seconds, the last on the very end of the minute. The total shows that no other
    // address was asked.
    EXPECT_EQ(asked.size(), 8U);
}

} // namespace
} // namespace belote
