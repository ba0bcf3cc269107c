#include "services/FacebookShare.h"

#include "platform/extensions/Extensions.h"
#include "support/AppTest.h"

#include <algorithm>

namespace belote {
namespace {

using FacebookShareTest = AppTest;

TEST_F(FacebookShareTest, LogsInFirstAndThenOpensOneDialog) {
    launch({.device = {.isDebugger = true}, .standIns = true});
    FacebookShare share("42");
    for (const char* refusal : {"login-fail", "login-cancel"}) {
        share.notification("Venez", "BELOTE");
        app().tap(refusal);
        EXPECT_FALSE(app().shows("social-dialog"));
    }
    EXPECT_TRUE(app().logged.contains("SHARE - FACEBOOK:: 1 //// simulated failure"));

    share.notification("Venez", "BELOTE");
    app().tap("login-accept");
    EXPECT_TRUE(app().shows("Venez"));
    app().tap("dialog-send");
    // Two refused invitations came before, so a count of 1 shows that they were dropped and not
    // sent with the accepted one.
    EXPECT_EQ(std::ranges::count(app().logged.lines, "[FacebookShare] Invited these people :1,2"),
              1);

    share.feed("Title", "Description", "Caption", "", "");
    EXPECT_TRUE(app().shows("Description"));
}

TEST_F(FacebookShareTest, ALoginThatCameToNothingEndsTheWait) {
    for (const char* refusal : {"login-fail", "login-cancel"}) {
        launch({.standIns = true});
        FacebookShare share("42");
        share.notification("Venez", "BELOTE");
        app().tap(refusal);

        // A login made later by other means must not open the dialog of the invitation that was
        // refused.
        platform::Extensions::current().social->logIn();
        app().tap("login-accept");
        EXPECT_FALSE(app().shows("social-dialog")) << refusal;
    }
}

TEST_F(FacebookShareTest, WithoutTheExtensionNothingOpens) {
    const auto before = app().visibleObjects();
    FacebookShare("42").notification("Venez", "BELOTE");
    EXPECT_EQ(app().visibleObjects(), before);
}

} // namespace
} // namespace belote
