/*
 * Checks the desktop main loop with SDL's dummy video driver: how it turns SDL events into
 * touches, keys and activations, when it paints, and what wakes or ends it. Tests queue events or
 * set timers and then run the loop, which returns an exit code once it is told to quit. A probe
 * covering the stage reports touches and runs a test's code on each paint.
 */
#include "platform/desktop/FrameLoop.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/runtime/Pictures.h"
#include "support/RuntimeTest.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Covers the screen, and does what the test wants when it is painted.
struct Probe : Quad {
    Probe() : Quad(720, 1280) {}

    void paint(Painter& /*painter*/) const override { onPaint(); }

    std::function<void()> onPaint = [] {};
};

/// The window is 400 by 320: it shows the screen at a quarter of its size, between bars of 110.
class FrameLoopTest : public RuntimeTest {
protected:
    FrameLoopTest() {
        // The driver is chosen when SDL's video starts, so the hint must come before the loop is
        // created.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        loop.emplace(options, Size{400, 320});
        runtime->devices = loop->makeDevices();
        display.start();
    }

    // The runtime belongs to the base class and would outlive the loop, but its devices come from
    // the loop, so it is released first.
    ~FrameLoopTest() override { runtime.reset(); }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    static void pushFocus(SDL_WindowEventID change) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
    }

    static void pushPress(int x, int y) {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .x = x,
                         .y = y}});
    }

    int runFor(Duration duration) {
        const Handle end = runtime->timers.after(duration, [this] { runtime->quit(); });
        return loop->run();
    }

    void runQueuedEvents() {
        // The quit event is queued last, so everything pushed before it is handled before the loop
        // ends.
        push({.type = SDL_QUIT});
        EXPECT_EQ(loop->run(), 0);
    }

    std::optional<FrameLoop> loop;
    Display& display = Display::current();
    std::shared_ptr<Probe> probe = display.stage().add<Probe>();
};

TEST_F(FrameLoopTest, TurnsTheMouseAndTheFocusIntoTouchesAndActivations) {
    std::vector<std::string> seen;
    const Handle touches = probe->touched.connect([&](TouchEvent& event) {
        seen.push_back(event.phase == TouchPhase::BEGAN
                           ? fmt::format("{},{}", event.position.x, event.position.y)
                           : "cancelled");
    });
    const Handle on = runtime->activated.connect([&] { seen.emplace_back("on"); });
    const Handle off = runtime->deactivated.connect([&] { seen.emplace_back("off"); });
    // The probe now reaches under the side bars, so only the loop's own check can keep a press
    // there from being a touch.
    probe->setWidth(2000);

    pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
    // In stage units this is (350 - 110) * 4 = 960, beyond the width of 720, so it is ignored. The
    // next press gives (120 - 110) * 4 = 40 and 10 * 4 = 40.
    pushPress(350, 10);
    pushPress(120, 10);
    // Losing the focus cancels the touch still held down before the deactivation is reported.
    pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    // Without a window manager the click comes first; it only gives the focus back.
    pushPress(200, 160);
    pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushPress(200, 160);
    runQueuedEvents();
    EXPECT_THAT(seen, ElementsAre("40,40", "cancelled", "off", "on", "360,640"));
}

// Each tap changes the scene, as one that opens a screen would.
TEST_F(FrameLoopTest, ADoubleClickIsOneTapAndASlowerSecondClickIsAnother) {
    int taps = 0;
    const Handle touches = probe->released.connect([&] {
        ++taps;
        display.changeScene();
    });
    const auto click = [] {
        pushPress(200, 160);
        push({.button = {.type = SDL_MOUSEBUTTONUP,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_RELEASED,
                         .x = 200,
                         .y = 160}});
    };
    click();
    click();
    // The two clicks above come at once and make one tap; this one comes 400 ms later and makes
    // the second.
    const Handle later = runtime->timers.after(400ms, click);
    runFor(500ms);
    EXPECT_EQ(taps, 2);
}

TEST_F(FrameLoopTest, PassesOnTheBackAndMenuKeysWithoutRepeats) {
    std::vector<Key> keys;
    const Handle listening = runtime->keyPressed.connect([&](Key key) { keys.push_back(key); });
    // The letter key is passed over, and F10 and the application key both mean MENU. Each key is
    // pushed again as a repeat, which must add nothing.
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_a, SDLK_F10, SDLK_APPLICATION}) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = key}}});
    }
    runQueuedEvents();
    EXPECT_THAT(keys, ElementsAre(Key::BACK, Key::MENU, Key::MENU));
}

TEST_F(FrameLoopTest, PaintsNothingAtRestAndNoFasterThanTheDisplayInMotion) {
    int atRest = 0;
    int inMotion = 0;
    Handle motion;
    // The handle becomes active after 200 ms and so decides which phase a paint is counted for.
    // The other 500 ms may hold at most 32 paints.
    probe->onPaint = [&] { ++(motion.active() ? inMotion : atRest); };
    const Handle start =
        runtime->timers.after(200ms, [&] { motion = display.clock.everyFrame([] {}); });
    runFor(700ms);
    EXPECT_LE(atRest, 1);
    EXPECT_THAT(inMotion, testing::AllOf(testing::Gt(1), testing::Le(32)));
}

// A lost context takes every texture with it: the pictures are read again and the screen redrawn,
// although nothing on it has changed.
TEST_F(FrameLoopTest, DrawsAgainFromReloadedPagesAfterALostContext) {
    int loads = 0;
    // The page keeps the function that makes its bitmap, so it can be called again: once for the
    // first drawing and once after the reset.
    const auto page = std::make_shared<TexturePage>(4, 4, [&loads] {
        ++loads;
        return Bitmap(4, 4);
    });
    display.stage().add<Image>(
        std::make_shared<Texture>(Texture{{4, 4}, {{1, page, {0, 0, 4, 4}}}}));
    const Handle reset =
        runtime->timers.after(100ms, [] { push({.type = SDL_RENDER_DEVICE_RESET}); });
    runFor(200ms);
    EXPECT_EQ(loads, 2);
}

TEST_F(FrameLoopTest, AStallCostsTheFrameClockTimeButNotTheTimers) {
    const Handle motion = display.clock.everyFrame([] {});
    // One paint outlasts the whole run. The timers follow real time and pass 400 ms, while the
    // frame clock takes on only part of the stall, so animations don't jump.
    probe->onPaint = [] { std::this_thread::sleep_for(500ms); };
    runFor(400ms);
    EXPECT_GE(runtime->timers.now(), 400ms);
    EXPECT_LT(display.clock.now(), 300ms);
}

TEST_F(FrameLoopTest, WakesForFinishedWorkAndForASignal) {
    Worker& worker = *runtime->devices.worker;
    // The cancelled job must not report back, even though its work may already have started.
    worker.run([] {}, [] { ADD_FAILURE(); }).cancel();
    const Handle job =
        worker.run([] { std::this_thread::sleep_for(50ms); }, [] { raise(SIGTERM); });
    // The signal ends the loop as a normal quit with code 0, long before the 20 s timer.
    EXPECT_EQ(runFor(20s), 0);
    EXPECT_LT(runtime->timers.now(), 10s);
}

TEST_F(FrameLoopTest, GoesOnAfterAnErrorButNotWithoutAPicture) {
    const Handle off = runtime->deactivated.connect([] { throw std::runtime_error("handler"); });
    // Constant motion brings a second paint after the first has thrown.
    const Handle motion = display.clock.everyFrame([] {});
    probe->onPaint = [this] {
        // The first paint throws an ordinary error, which is logged and survived. The next finds
        // it in the log and throws an AssetError, which ends the loop with exit code 1.
        if (!logged.contains("painter")) {
            throw std::runtime_error("painter");
        }
        throw AssetError("page");
    };
    pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(runFor(20s), 1);
    EXPECT_THAT(std::exchange(logged.errors, {}),
                ElementsAre("handler", "painter", "Cannot load page"));
}

} // namespace
} // namespace platform
