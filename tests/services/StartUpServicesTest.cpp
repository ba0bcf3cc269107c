#include "platform/extensions/Extensions.h"
#include "services/PushController.h"
#include "services/WebService.h"
#include "support/AppTest.h"

#include <algorithm>

namespace belote {
namespace {

using namespace platform;

using StartUpServicesTest = AppTest;

TEST_F(StartUpServicesTest, StartInTheirOrder) {
    const auto& lines = launch({.standIns = true,
                                .settings = {{"BELOTE_WEB_HOST", WebService::deadHost()},
                                             {"BELOTE_ANALYTICS_CODE", "id"},
                                             {"BELOTE_FACEBOOK_APP_ID", "42"}}})
                            .logged.lines;
    auto line = lines.begin();
    for (const std::string_view step :
         {"[InstallationAudit] tryToSendInstallationData", R"([Analytics] screen "init")",
          R"([Social] started for application "42")", "[Social] installation reported",
          "[Push] device ready", "[Push] registered", "[Push] local notifications cleared",
          "Crosspromotion init", "CREATE BANNER", "[ReviewBoxHelper] initialize ok",
          "[ReviewBoxHelper] rule app launch called"}) {
        line = std::find_if(line, lines.end(),
                            [&](const std::string& text) { return text.starts_with(step); });
        ASSERT_NE(line, lines.end()) << step;
    }
}

TEST_F(StartUpServicesTest, PushRegistersOnceAndNeverLogsItsToken) {
    const LogCapture& logged = launch({.standIns = true}).logged;
    PushController::instance().initialize();
    PushExtension& push = *Extensions::current().push;
    push.tokenGranted.emit("secret");
    push.permissionRefused.emit("no");
    push.pushReceived.emit({{"alert", "hello"}, {"broken", "\xFF"}});

    EXPECT_EQ(std::ranges::count(logged.lines, "[Push] registered"), 1);
    EXPECT_FALSE(logged.contains("secret"));
    EXPECT_TRUE(logged.contains("\n TOKEN: no "));
    EXPECT_TRUE(logged.contains(R"( TOKEN: {"alert":"hello",)"));
}

} // namespace
} // namespace belote
