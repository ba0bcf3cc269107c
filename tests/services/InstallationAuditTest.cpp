#include "services/InstallationAudit.h"

#include "model/Const.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/extensions/Extensions.h"
#include "platform/extensions/StandIns.h"
#include "services/WebService.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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
    std::function<void()> installExtensions = [] {};
};

TEST_F(InstallationAuditTest, IsSentAtEveryStartUntilConfirmedAndNeverAgain) {
    service.answer(PATH, {"{}"});
    EXPECT_EQ(formOfAStart(),
              "secondsSinceInstallation=0&attemptNumber=1&applicationName=VODUVO_ZIDI_RIDURIZ");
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
    int attempt = 1;
    for (const auto& [reply, counted] : repliesAndWhetherCounted) {
        service.answer(PATH, reply);
        EXPECT_THAT(formOfAStart(), HasSubstr(fmt::format("attemptNumber={}&", attempt)));
        attempt += counted ? 1 : 0;
    }
}

TEST_F(InstallationAuditTest, OnlyAnAttemptThatEndedIsCounted) {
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
