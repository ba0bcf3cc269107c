/*
 * Follows the application from its start to rest by stepping the display's clock by hand. The
 * loading tests run Main on a private copy of the application folder, either to a full progress
 * bar or to a failed exit. The other tests look at a fully started application and at how device
 * capabilities are classified. Options have to be set before restartRuntime(), and Main is built
 * only once the runtime is ready.
 */
#include "app/Main.h"
#include "app/shell/DeviceInfo.h"
#include "app/shell/ProgressBar.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/runtime/InlineWorker.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;

/// Start-up as far as the loading screen, from an application folder that the test may damage.
class LoadingTest : public RuntimeTest {
protected:
    LoadingTest() {
        copy(platform::host::applicationFolder("belote"), installed.path(),
             std::filesystem::copy_options::recursive);
        options.applicationDir = installed.path();
        restartRuntime();
        // The devices are set on the runtime that the restart has just provided, so this comes
        // last. The inline worker does its jobs in the caller's thread, which keeps loading in
        // step with the clock that the test advances.
        runtime->devices = {.worker = std::make_shared<InlineWorker>(),
                            .images = std::make_shared<SdlImageDecoder>()};
    }

    // Members are initialised before the constructor's body runs, so the folder exists when the
    // copy is made into it.
    TemporaryFolder installed;
};

TEST_F(LoadingTest, TheSplashGivesWayToALoadingBarThatFills) {
    const Main main;
    Display& display = Display::current();
    EXPECT_EQ(display.nativeLayer().bounds(), (Rect{0, 0, 720, 1280}));

    // The moment checked is narrow: the splash has left the native layer and the bar is full, but
    // wiring() still gives null, so the application itself is not wired yet.
    display.advance(149ms);

    EXPECT_TRUE(display.nativeLayer().children().empty());
    // Casting to a reference throws when the child is of another type, and at() throws when there
    // is none. A changed display tree thus fails the test instead of being misread.
    const auto& root = dynamic_cast<const Sprite&>(*display.stage().children().at(0));
    EXPECT_EQ(dynamic_cast<const ProgressBar&>(*root.children().at(1)).ratio(), 1);
    EXPECT_EQ(main.wiring(), nullptr);
}

TEST_F(LoadingTest, AMissingAtlasEndsTheRunWithOneLine) {
    // The file has to go before Main and the clock step below, or loading could find it.
    remove(installed.path() / "atlases/belote_lobby.json");
    const Main main;

    Display::current().advance(1s);

    EXPECT_EQ(runtime->exitStatus(), 1);
    // One matcher in ElementsAre demands exactly one error line. The exchange also empties the
    // log, so the expected error does not stay behind after the test.
    EXPECT_THAT(std::exchange(logged.errors, {}),
                testing::ElementsAre(testing::HasSubstr("belote_lobby.json")));
}

using StartUpTest = AppTest;

TEST_F(StartUpTest, AtRestNothingWaitsOnAClock) {
    // The second lets the start-up effects run out. After it, an empty optional from
    // untilNextCall() means that no call is pending at all, not merely that none is due soon.
    app().advance(1s);

    EXPECT_EQ(app().history(), Names{"home"});
    EXPECT_FALSE(Display::current().isAnimating());
    EXPECT_EQ(Display::current().untilNextCall(), std::nullopt);
}

using DeviceInfoTest = RuntimeTest;

TEST_F(DeviceInfoTest, ClassifiesByMakerAndScreen) {
    struct Case {
        Capabilities device;
        DeviceInfo::DeviceType type;
        bool isTablet;
        bool isIpad;
    };
    // Only the first row names Case, which settles the element type for the bare braces after it.
    // The iPad rows expect isTablet to be false: in this table it is true for the Android tablets
    // alone.
    for (const Case& expected : {
             Case{{960, 600, 120}, DeviceInfo::ANDROID_TABLET, true, false},
             {{576, 768, 160}, DeviceInfo::ANDROID_TABLET, true, false},
             {{480, 800, 240}, DeviceInfo::ANDROID_PHONE, false, false},
             {{768, 1024, 132, "fr", "Some iOS"}, DeviceInfo::IPAD_NON_RETINA, false, true},
             {{640, 1136, 326, "fr", "Some iOS"}, DeviceInfo::IPHONE_5, false, false},
             {{1536, 2048, 264, "fr", "Some iOS"}, DeviceInfo::IPAD_RETINA, false, true},
         }) {
        SCOPED_TRACE(expected.device.screenHeight);
        options.capabilities = expected.device;
        // The new capabilities take effect through the restart, so each row needs one before
        // DeviceInfo is asked.
        restartRuntime();
        EXPECT_EQ(DeviceInfo::deviceType(), expected.type);
        EXPECT_EQ(DeviceInfo::isTablet(), expected.isTablet);
        EXPECT_EQ(DeviceInfo::isIpad(), expected.isIpad);
    }
}

} // namespace
} // namespace belote
