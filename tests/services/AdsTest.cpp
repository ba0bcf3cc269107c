#include "platform/extensions/Extensions.h"
#include "services/ads/BannerUtils.h"
#include "services/ads/VantroAds.h"
#include "services/ads/VantroAdsController.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// Writes each call down as one line, the name followed by its arguments. Calls whose name starts
// with "create" return an ad id, counted from 0 for each name separately, so two banners get 0 and
// 1 while the first interstitial gets 0 again. Other calls return nothing.
class RecordingAds : public AdExtension {
public:
    std::optional<int> call(std::string_view name, const Arguments& arguments) override {
        std::string line(name);
        for (const Argument& argument : arguments) {
            // The arguments are variants, and fmt's range support prints list arguments too: no ad
            // units come out as [], two as ["a", "b"].
            line +=
                std::visit([](const auto& value) { return fmt::format(" {}", value); }, argument);
        }
        calls.push_back(line);
        return name.starts_with("create") ? std::optional(_created[std::string(name)]++)
                                          : std::nullopt;
    }

    Lines calls;

private:
    std::map<std::string, int> _created;
};

class AdWrapperTest : public RuntimeTest {
protected:
    AdWrapperTest() { Extensions::current().ads = extension; }

    // Empties the record as it reads it, so each expectation covers the calls made since the one
    // before.
    Lines takeCalls() { return std::exchange(extension->calls, {}); }

    std::shared_ptr<RecordingAds> extension = std::make_shared<RecordingAds>();
};

TEST_F(AdWrapperTest, RoutesEachStatusToItsAd) {
    VantroAds& ads = VantroAds::getInstance();
    const std::vector<std::pair<std::string, AbstractVantroAd*>> handles{
        {"first", ads.createBanner({}, AdSize::BANNER, 0)},
        {"second", ads.createBanner({}, AdSize::BANNER, 0)},
        {"interstitial", ads.createEventBasedInterstitial({})},
        {"fullscreen", ads.createTimeBasedFullscreenAd({}, 5)},
    };
    std::string heard;
    std::vector<Handle> listeners;
    for (const auto& handle : handles) {
        // The listener refers to the element of handles, so that vector must stay as it is while
        // statuses are emitted.
        listeners.push_back(handle.second->status.connect([&](const VantroAdEvent& event) {
            heard += fmt::format("{} {} {} {}", handle.first, event.type, event.adViewIndex,
                                 event.errorCode.value_or("-"));
        }));
    }
    // Each row is the status code, its level, and what a listener hears. The prefix of the code
    // picks the kind of ad. The level is the ad's id, the view index and an error code, joined by
    // underscores: "0_2_3" is ad 0, view 2, error 3. The error is passed on for a failure to
    // receive but not for noFill. A level that is not a number, or is empty, counts as ad 0, and
    // an unknown event keeps its full name.
    const std::array<std::string_view, 3> cases[]{
        {"banner_onReceivedAd", "1_0", "second receivedAd 0 -"},
        {"interstitial_onFailedToReceiveAd", "0_2_3", "interstitial failedToReceiveAd 2 3"},
        {"other_onNoFill", "0_1_3", "fullscreen noFill 1 -"},
        {"banner_onLeaveApplication", "1x", "first leaveApplication 0 -"},
        {"banner_onSomethingNew", "", "first onSomethingNew 0 -"},
        {"banner_onReceivedAd", "-1_0", ""},
        {"banner_onReceivedAd", "2_0", ""},
    };
    for (const auto& [code, level, expected] : cases) {
        extension->status.emit(code, level);
        EXPECT_EQ(std::exchange(heard, {}), expected) << code << ' ' << level;
    }
    // An id past the last ad is logged, while a negative one is dropped in silence.
    EXPECT_TRUE(logged.contains("invalid banner identifier: 2"));
    EXPECT_FALSE(logged.contains("identifier: -1"));
}

TEST_F(AdWrapperTest, AnyAdThatCoversTheScreenTakesTheFocus) {
    // The instance has to exist before it can hear statuses. No ad was created, so id 4 belongs to
    // none, and the focus is still taken and given back.
    std::ignore = VantroAds::getInstance();
    extension->status.emit("banner_onPresentScreen", "4_0");
    extension->status.emit("banner_onDismissScreen", "4_0");
    EXPECT_EQ(takeCalls(), (Lines{"setLogEnabled false", "pause", "resume"}));
}

TEST_F(AdWrapperTest, OnlyTheFirstInterstitialOfARunTakesTheFocusForATurn) {
    VantroInterstitial* first = VantroAds::getInstance().createEventBasedInterstitial({});
    VantroInterstitial* second = VantroAds::getInstance().createTimeBasedInterstitial({}, 500);
    // An event-based interstitial made without a count is sent with 10.
    EXPECT_EQ(takeCalls(), (Lines{"setLogEnabled false", "createInterstitial [] eventCount 10",
                                  "createInterstitial [] timeInterval 500"}));
    first->show();
    EXPECT_EQ(takeCalls(), (Lines{"pause", "showInterstitial 0"}));
    // A step of no length still runs one turn of the timers, which brings the resume. The second
    // show comes after it and adds no further pause, even once a second has passed.
    runtime->timers.advance({});
    second->show();
    runtime->timers.advance(1s);
    EXPECT_EQ(takeCalls(), (Lines{"resume", "showInterstitial 1"}));
}

TEST_F(AdWrapperTest, TheControllerMakesEachAdOnceAndSendsOnlyChanges) {
    options.settings = {{"BELOTE_BANNER_AD_UNITS", "a,b"}, {"BELOTE_INTERSTITIAL_AD_UNITS", "c"}};
    // The settings changed above take effect with a new runtime, and the extension must then be
    // put in again.
    restartRuntime();
    Extensions::current().ads = extension;
    VantroAdsController& controller = VantroAdsController::getInstance();
    // No interstitial exists yet, so this must send nothing. The operations below are then called
    // twice in a row, and the second call of each pair must add no line to the record.
    controller.showFullScreenAd();
    for (const auto operation :
         {&VantroAdsController::create, &VantroAdsController::hideAd, &VantroAdsController::showAd,
          &VantroAdsController::createSingleInterstitial}) {
        (controller.*operation)();
        (controller.*operation)();
    }
    EXPECT_EQ(takeCalls(), (Lines{"setLogEnabled false", R"(createBanner ["a", "b"] banner 60000)",
                                  "setPosition 0 bottomCenter", "setBannerEnabled 0 true",
                                  "setBannerEnabled 0 false", "setBannerEnabled 0 true",
                                  R"(createInterstitial ["c"] eventCount 20)"}));
}

TEST_F(AdWrapperTest, WithoutSupportNothingIsSentButTheStripIsKept) {
    // Two ways to lack support: an ARM device without the extension, and an x86 device that has
    // it. The banner height stays at 100 in both, so a layout that leaves room for the strip does
    // not change.
    for (const bool x86 : {false, true}) {
        options.capabilities.cpuArchitecture = x86 ? "x86" : "ARM";
        restartRuntime();
        Extensions::current().ads = x86 ? extension : nullptr;
        VantroAdsController& controller = VantroAdsController::getInstance();
        controller.create();
        controller.hideAd();
        controller.createSingleInterstitial();
        controller.showFullScreenAd();
        runtime->deactivated.emit();
        EXPECT_EQ(VantroAds::getInstance().createBanner({}, AdSize::BANNER, 0), nullptr);
        EXPECT_EQ(takeCalls(), Lines());
        EXPECT_EQ(controller.bannerHeight(), 100);
    }
}

TEST_F(AdWrapperTest, TheBannerIsTheLargestThatIsNarrowerThanTheStage) {
    struct Case {
        Capabilities device;
        Size stage;
        std::string_view name;
        Size size;
    };
    // A size is scaled by dpi / 160 and divided by screen pixels per stage unit, rounding down. In
    // the first case 320 by 50 becomes 640 by 100 pixels, and at 3 pixels per unit 213 by 33. That
    // is wider than the stage, but the plain banner is the fallback. In the last, a leaderboard of
    // 728 would fill the stage exactly, which is not narrower, so the 468 wide iabBanner is taken:
    // 117 by 15.
    const Case cases[]{
        {{480, 960, 320}, {160, 320}, "banner", {213, 33}},
        {{960, 600, 120}, {240, 150}, "iabLeaderboard", {136, 16}},
        {{480, 800, 240}, {192, 320}, "banner", {192, 30}},
        {{728, 1280, 160}, {182, 320}, "iabBanner", {117, 15}},
    };
    for (const auto& [device, stage, name, size] : cases) {
        options.capabilities = device;
        restartRuntime();
        Display::current().stage().size = stage;
        EXPECT_EQ(BannerUtils::resolveBannerSize(), name);
        EXPECT_EQ(BannerUtils::getCurrentBannerSize(), (Rect{0, 0, size.width, size.height}));
    }
}

class AdStandInTest : public AppTest {
protected:
    AdStandInTest() { launch({.standIns = true}); }

    /// Whether an ad has come to cover the screen; closes it.
    bool covered() {
        // A step of no length lets an ad that was just asked for appear before the screen is
        // looked at. Closing it leaves the screen clear for the next check.
        app().advance({});
        const bool shown = app().shows("ad-interstitial");
        if (shown) {
            app().tap("ad-close");
        }
        return shown;
    }
};

TEST_F(AdStandInTest, TheBannerStandsInItsStrip) {
    VantroAdsController& controller = VantroAdsController::getInstance();
    // The 320 by 50 banner is drawn at double size, centred on a screen 720 wide and resting on
    // its lower edge at 1280.
    EXPECT_EQ(app().screenBounds(app().get("ad-banner")), (Rect{40, 1180, 640, 100}));
    EXPECT_EQ(controller.bannerHeight() * Display::current().stage().contentScale, 100);
    controller.hideAd();
    EXPECT_FALSE(app().shows("ad-banner"));
    controller.showAd();
    EXPECT_TRUE(app().shows("ad-banner"));
}

TEST_F(AdStandInTest, TheGameIsPausedForAsLongAsTheInterstitialIsUp) {
    VantroAdsController& controller = VantroAdsController::getInstance();
    controller.createSingleInterstitial();
    // The ad can be left by its own button or by the back key. The single interstitial is shown
    // once for each.
    const std::function<void()> dismissals[]{[this] { app().tap("ad-close"); },
                                             [this] { app().pressKey(Key::BACK); }};
    for (const auto& dismiss : dismissals) {
        controller.showFullScreenAd();
        app().advance(1s);
        EXPECT_FALSE(Display::current().isStarted());
        // Regaining the focus would normally start the game again, and the menu key must not do so
        // either while the ad is up.
        app().loseFocus();
        app().regainFocus();
        app().pressKey(Key::MENU);
        EXPECT_FALSE(Display::current().isStarted());

        dismiss();
        app().advance(1s);
        EXPECT_TRUE(Display::current().isStarted());
        EXPECT_FALSE(app().shows("ad-interstitial"));
        // The back key closed the ad and went no further: the page history is as before.
        EXPECT_EQ(app().history(), Names{"home"});
    }
}

TEST_F(AdStandInTest, BothKindsOfFullscreenAdObeyEveryOperation) {
    // The two kinds are different types with the same operations, hence the generic parameter.
    // Both are made with an event count of 2, so the first event shows nothing and the second
    // does.
    const auto exercise = [this](auto* ad) {
        const auto shownByAnEvent = [&] {
            ad->registerEventAndTryToShow();
            return covered();
        };
        ad->setAdUnits({"unit"});
        EXPECT_FALSE(shownByAnEvent());
        EXPECT_TRUE(shownByAnEvent());

        // From here time decides instead of the count: an event within the 1000 ms shows nothing,
        // one after them does.
        ad->setExhibitionInterval(1000);
        EXPECT_FALSE(shownByAnEvent());
        app().advance(1s);
        EXPECT_TRUE(shownByAnEvent());

        // With a count of 1 a single event is enough, so the ad that stays away next is held back
        // by the pause alone.
        ad->setExhibitionEventCount(1);
        ad->pause();
        EXPECT_FALSE(shownByAnEvent());
        ad->resume();
        EXPECT_TRUE(shownByAnEvent());

        // A direct show() needs no event, but after destroy() it does nothing.
        ad->show();
        EXPECT_TRUE(covered());
        ad->destroy();
        ad->show();
        EXPECT_FALSE(covered());
    };
    exercise(VantroAds::getInstance().createEventBasedInterstitial({}, 2));
    exercise(VantroAds::getInstance().createEventBasedFullscreenAd({}, 2));
}

TEST_F(AdStandInTest, ASecondBannerHasAPlaceOfItsOwn) {
    // The controller's banner is hidden first, so that "ad-banner" can only be the second one.
    VantroAdsController::getInstance().hideAd();
    VantroBanner* banner = VantroAds::getInstance().createBanner({}, AdSize::IAB_MRECT, 0);
    banner->setAdUnits({"unit"});
    banner->setPosition(BannerPosition::MIDDLE_RIGHT);
    banner->setOffset(-20, 10);
    // The 300 by 250 size doubles to 600 by 500. Middle right on 720 by 1280 is x 120, y 390, and
    // the offset moves it to 100, 400.
    EXPECT_EQ(app().screenBounds(app().get("ad-banner")), (Rect{100, 400, 600, 500}));
    banner->destroy();
    EXPECT_FALSE(app().shows("ad-banner"));
}

} // namespace
} // namespace belote
