/*
 * Checks the report that the application posts at each start until the service confirms it with a
 * JSON reply whose success is true. A test sets the service's reply, and formOfAStart() restarts
 * the runtime, sends the report and hands back the posted form. The stored record and
 * options.startTime carry over between starts, so the seconds and the attempt number in one form
 * show how the reply to the one before was taken.
 */
#include "services/InstallationAudit.h"

#include "model/Const.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/extensions/Extensions.h"
#include "platform/extensions/StandIns.h"
#include "services/WebService.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr const char* PATH = "/site/mobile/audit/installation/v3";

class InstallationAuditTest : public RuntimeTest {
protected:
    InstallationAuditTest() { options.settings["BELOTE_WEB_HOST"] = service.url(); }

    // The client is held by the runtime's devices and handed out by reference, so a test must not
    // use it after the next restart.
    CurlHttpClient& start() {
        restartRuntime();
        const auto http = std::make_shared<CurlHttpClient>();
        runtime->devices.http = http;
        installExtensions();
        InstallationAudit::instance().registerAppStartup(Const::APPLICATION);
        return *http;
    }

    /// The form that one start posts; empty when it posts none.
    std::string formOfAStart() {
        start().waitUntilIdle();
        const auto requests = service.takeRequests(PATH);
        EXPECT_LE(requests.size(), 1U);
        if (requests.empty()) {
            return {};
        }
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
        return requests[0].body;
    }

    WebService service;
    // Called by start() between the new runtime and the report, so a test sets it to have an
    // extension in place when the form is made.
    std::function<void()> installExtensions = [] {};
};

TEST_F(InstallationAuditTest, IsSentAtEveryStartUntilConfirmedAndNeverAgain) {
    service.answer(PATH, {"{}"});
    EXPECT_EQ(formOfAStart(),
              "secondsSinceInstallation=0&attemptNumber=1&applicationName=VODUVO_ZIDI_RIDURIZ");
    // 90.4 s is sent as 90 and, after 100 ms more, 90.5 s as 91, so the time is rounded to the
    // nearest second.
    options.startTime += 90'400ms;
    EXPECT_THAT(formOfAStart(), StartsWith("secondsSinceInstallation=90&attemptNumber=2&"));
    options.startTime += 100ms;
    service.answer(PATH, {R"({"success": true})"});
    EXPECT_THAT(formOfAStart(), StartsWith("secondsSinceInstallation=91&attemptNumber=3&"));
    EXPECT_EQ(formOfAStart(), "");
    EXPECT_EQ(formOfAStart(), "");
}

TEST_F(InstallationAuditTest, AFailureCountsAsAnAttemptUnlessTheReplyIsNoJson) {
    const std::vector<std::pair<WebService::Reply, bool>> repliesAndWhetherCounted{
        {{R"({"success": false})"}, true},
        {{R"({"success": "true"})"}, true},
        {{"[true]"}, true},
        {{R"({"success": true})", 500}, true},
        {{R"({"success": true})" + std::string(1 << 20, ' ')}, true},
        {{"<html>\xFF"}, false},
        {{""}, false},
        {{"null"}, true},
    };
    // The number in a form is one more than the attempts counted before it. The first five replies
    // are counted, so the sixth start sends 6; the page that is no JSON and the empty reply leave
    // it at 6 for the next two.
    int attempt = 1;
    for (const auto& [reply, counted] : repliesAndWhetherCounted) {
        service.answer(PATH, reply);
        EXPECT_THAT(formOfAStart(), HasSubstr(fmt::format("attemptNumber={}&", attempt)));
        attempt += counted ? 1 : 0;
    }
}

// The form may carry the device's identifier, and only the service's own host may confirm it.
TEST_F(InstallationAuditTest, NoRedirectTakesTheReportToAnotherHost) {
    WebService elsewhere;
    elsewhere.answer(PATH, {R"({"success": true})"});
    int attempt = 1;
    for (const int status : {301, 302, 303, 307, 308}) {
        service.answer(PATH, {.status = status, .location = elsewhere.url(PATH)});
        EXPECT_THAT(formOfAStart(), HasSubstr(fmt::format("attemptNumber={}&", attempt++)));
        EXPECT_EQ(elsewhere.takeRequests(PATH).size(), 0U) << status;
    }
    // The five redirects were counted as failed attempts, so this form carries 6; a confirmation
    // taken from the other host would have stopped it from being sent.
    service.answer(PATH, {"{}"});
    EXPECT_THAT(formOfAStart(), HasSubstr(fmt::format("attemptNumber={}&", attempt)));
}

TEST_F(InstallationAuditTest, IsPostedAgainWhereItsHostMovesItFiveTimesAtMost) {
    const auto hop = [](int number) { return fmt::format("/moved/{}", number); };
    // The redirects lead from PATH through hop 1 to hop 6. The fifth is followed and the sixth is
    // not, so the confirmation at hop 6 is not reached; once hop 5 itself confirms, the report is
    // done.
    service.answer(PATH, {.status = 307, .location = hop(1)});
    for (int number = 1; number <= 5; ++number) {
        service.answer(hop(number), {.status = 307, .location = hop(number + 1)});
    }
    service.answer(hop(6), {R"({"success": true})"});
    EXPECT_THAT(formOfAStart(), HasSubstr("attemptNumber=1&"));
    EXPECT_EQ(service.takeRequests(hop(5)).size(), 1U);
    EXPECT_EQ(service.takeRequests(hop(6)).size(), 0U);

    service.answer(hop(5), {R"({"success": true})"});
    const std::string form = formOfAStart();
    EXPECT_THAT(form, HasSubstr("attemptNumber=2&"));
    const auto moved = service.takeRequests(hop(5));
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0].method, "POST");
    EXPECT_EQ(moved[0].body, form);
    EXPECT_EQ(formOfAStart(), "");
}

TEST_F(InstallationAuditTest, TheReplyIsLoggedEscapedAndCut) {
    // Control characters and a line break are among the 26 bytes in front of the 1000 letters, so
    // the logged line must name 1026 bytes although it is itself under 300 long.
    const std::string body = "\x1B]0;title\x07\x1B[2J{\"success\":\n" + std::string(1000, 'x');
    service.answer(PATH, {body});
    std::ignore = formOfAStart();
    const auto line = std::ranges::find_if(logged.lines, [](const std::string& text) {
        return text.starts_with("[InstallationAudit] onComplete: ");
    });
    ASSERT_NE(line, logged.lines.end());
    EXPECT_THAT(*line, StartsWith("[InstallationAudit] onComplete: "
                                  "\\x1B]0;title\\x07\\x1B[2J{\"success\":\\x0Axxx"));
    EXPECT_THAT(*line, testing::EndsWith(fmt::format("xxx... ({} bytes)", body.size())));
    EXPECT_LT(line->size(), 300U);
}

TEST_F(InstallationAuditTest, OnlyAnAttemptThatEndedIsCounted) {
    // Without a host nothing is sent and no attempt is counted, yet the installation date is
    // stored: the form sent 5 s later says 5 seconds. The dead host is then attempt 1, and the
    // hanging request is attempt 2.
    options.settings.clear();
    EXPECT_FALSE(start().busy());

    options.startTime += 5s;
    options.settings["BELOTE_WEB_HOST"] = WebService::deadHost();
    start().waitUntilIdle();
    EXPECT_TRUE(logged.contains("[InstallationAudit] onError: "));

    options.settings["BELOTE_WEB_HOST"] = service.url();
    service.answer(PATH, {.hangs = true});
    const CurlHttpClient& http = start();
    service.awaitRequest(PATH);
    EXPECT_TRUE(http.busy());
    const std::string unanswered = service.takeRequests(PATH).at(0).body;
    EXPECT_THAT(unanswered, StartsWith("secondsSinceInstallation=5&attemptNumber=2&"));

    restartRuntime();
    service.answer(PATH, {"{}"});
    // The hanging request was cut off by the restart and not counted, so the same form goes out
    // again.
    EXPECT_EQ(formOfAStart(), unanswered);
}

TEST_F(InstallationAuditTest, ARecordOfTheWrongShapeIsMadeAfresh) {
    SharedObjectStore("audit").writeObject("installInfo",
                                           nlohmann::json{{"installationDate", "soon"}});
    EXPECT_THAT(formOfAStart(), StartsWith("secondsSinceInstallation=0&attemptNumber=1&"));
}

TEST_F(InstallationAuditTest, AnAndroidDeviceNamesItselfWhenItCan) {
    struct Failing : DeviceIdExtension {
        std::string identifier(std::string_view) override { throw std::runtime_error("denied"); }
    };
    const auto firstField = [this] {
        const std::string form = formOfAStart();
        return form.substr(0, form.find('&'));
    };
    // With this manufacturer the form begins with deviceId, which stays empty when the extension
    // is absent or throws.
    options.capabilities.manufacturer = "Android Linux";
    EXPECT_EQ(firstField(), "deviceId=");

    installExtensions = [] { Extensions::current().deviceId = std::make_shared<Failing>(); };
    EXPECT_EQ(firstField(), "deviceId=");

    installExtensions = installStandIns;
    const std::string identified = firstField();
    EXPECT_THAT(identified, MatchesRegex("deviceId=[0-9a-f]{32}"));
    ++options.seed;
    EXPECT_EQ(firstField(), identified);
}

} // namespace
} // namespace belote
