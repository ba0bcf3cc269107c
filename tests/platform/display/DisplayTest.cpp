/*
 * Drives a display with simulated touches and time, and checks hit testing, taps, the frame clock,
 * batching and the mediators of views. Time passes only through display.advance, so each test
 * decides exactly how far apart two presses are. Much of it concerns one rule: after a tap that
 * changed what is on screen, a quick press near the same place reaches nothing. Tests that run
 * several cases on one display therefore advance a second between them and put the stage back as
 * it was.
 */
#include "support/DisplayTest.h"

#include "platform/display/Button.h"
#include "platform/display/Frame.h"
#include "platform/wiring/ViewManager.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Counts the pad's taps and, as a button that opens a screen would, changes the scene with each.
Handle countTapsChangingScene(DisplayObject& pad, int& taps) {
    // The counter is captured by reference and must outlive the returned handle.
    return pad.released.connect([&taps] {
        ++taps;
        Display::current().changeScene();
    });
}

/// Counts the pad's taps; the first tap after `change` is set also makes that change, once.
Handle countTapsChangingOnce(DisplayObject& pad, int& taps, std::function<void()>& change) {
    return pad.released.connect([&taps, &change] {
        ++taps;
        // Empties the caller's variable before the call, so later taps find nothing left to run.
        if (const auto once = std::exchange(change, nullptr)) {
            once();
        }
    });
}

TEST_F(DisplayTest, BoundsAndHitsFollowScaleRotationAndPivot) {
    const auto seat = stage.add<Sprite>();
    seat->setPosition({100, 50});
    seat->rotation = 90;
    const auto plate = seat->add<Quad>(40, 10);
    plate->setScale(2);
    plate->pivot = {5, 0};

    // In the seat's coordinates the plate spans x from (0 - 5) * 2 = -10 to (40 - 5) * 2 = 70, and
    // y from 0 to 20. The quarter turn maps (x, y) to (100 - y, 50 + x), which gives x 80 to 100
    // and y 40 to 120.
    EXPECT_EQ(seat->bounds(), (Rect{80, 40, 20, 80}));
    EXPECT_EQ(display.hitTest({85, 115}), plate.get());
    // The plate would cover this point if the rotation were ignored.
    EXPECT_EQ(display.hitTest({105, 55}), nullptr);

    plate->alpha = 0;
    // An object that has faded out entirely can still be touched.
    EXPECT_EQ(display.hitTest({85, 115}), plate.get());
    seat->clipRect = {0, 0, 10, 10};
    // The point is (65, 15) in the seat's coordinates, outside the clip.
    EXPECT_EQ(display.hitTest({85, 115}), nullptr);
}

TEST_F(DisplayTest, ATouchBubblesUntilItIsStopped) {
    const auto outer = stage.add<Sprite>();
    const auto inner = outer->add<Sprite>();
    inner->add<Quad>(10, 10);
    std::string heard;
    const Handle atOuter = outer->touched.connect([&](TouchEvent&) { heard += "outer "; });
    const Handle atInner = inner->touched.connect([&](TouchEvent& event) {
        heard += "inner ";
        // Stops just the release, so the outer sprite hears the press and not the end.
        event.stopped = event.phase == TouchPhase::ENDED;
    });

    tap({5, 5});

    EXPECT_EQ(heard, "inner outer inner ");
}

TEST_F(DisplayTest, AButtonMayDisposeItsOwnView) {
    // Held weakly, so that the final check can tell whether something still keeps the view alive
    // after the tap.
    std::weak_ptr<Sprite> view = stage.add<Sprite>();
    Handle listener;
    listener = view.lock()->add<Button>(blankTexture(10, 10))->triggered.connect([&] {
        view.lock()->removeFromParent(true);
        // Cancels the connection while its own callback is running, which the signal has to
        // withstand.
        listener.cancel();
    });

    tap({5, 5});

    EXPECT_TRUE(view.expired());
}

TEST_F(DisplayTest, AButtonIsNotTriggeredByATouchThatCameToNothing) {
    const auto button = stage.add<Button>(blankTexture(10, 10));
    int triggers = 0;
    const Handle listener = button->triggered.connect([&] { ++triggers; });
    // Each mishap happens between press and release. The release is at the same spot, so the
    // mishap alone must keep the button from triggering.
    const std::vector<std::pair<const char*, std::function<void()>>> mishaps{
        {"disabled", [&] { button->setEnabled(false); }},
        {"moved away", [&] { button->x = 100; }},
        {"untouchable", [&] { stage.touchable = false; }},
        {"removed", [&] { button->removeFromParent(); }},
        {"stopped", [&] { display.stop(); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        press({5, 5});
        mishap();
        display.touch(TouchPhase::ENDED, {5, 5});
        EXPECT_EQ(triggers, 0) << name;

        button->setEnabled(true);
        // Puts a removed button back and undoes the move; the lines around it undo the other
        // mishaps.
        stage.addChild(button)->x = 0;
        stage.touchable = true;
        display.start();
    }
    tap({5, 5});
    // One trigger in total: the spoilt presses neither counted late nor kept the button from
    // working.
    EXPECT_EQ(triggers, 1);
}

TEST_F(DisplayTest, TapsOnWhatStaysAllCountAtAnyRhythm) {
    const auto pad = stage.add<Quad>(400, 400);
    int taps = 0;
    const Handle listener = pad->released.connect([&] { ++taps; });
    // The scene does not change here, so even taps with no time between them all count.
    for (const Duration every : {Duration(0ms), Duration(100ms), Duration(250ms)}) {
        display.advance(1s);
        taps = 0;
        for (int tap = 0; tap < 5; ++tap) {
            display.advance(every);
            display.touch(TouchPhase::BEGAN, {100, 100});
            display.touch(TouchPhase::ENDED, {100, 100});
        }
        EXPECT_EQ(taps, 5) << every.count();
    }
}

// At 320 dpi the two presses of a double tap land within 25.6 pixels of each other. Each tap here
// changes the scene, as one that opens a screen would.
TEST_F(DisplayTest, APressSoonAfterATapThatChangedTheSceneReachesNothing) {
    const auto pad = stage.add<Quad>(400, 400);
    int taps = 0;
    const Handle listener = countTapsChangingScene(*pad, taps);
    struct Case {
        const char* name;
        Duration gap;
        Point second;
        int taps;
    };
    // The limits are tested from both sides. 299 ms is too soon and 300 ms is not; (115, 120) is
    // 25 pixels away and swallowed, (100, 127) is 27 away and counts.
    const std::vector<Case> cases{
        {"at once", 0ms, {100, 100}, 1},          {"soon", 299ms, {100, 100}, 1},
        {"a little aside", 100ms, {115, 120}, 1}, {"slowly", 300ms, {100, 100}, 2},
        {"elsewhere", 100ms, {100, 127}, 2},
    };
    for (const Case& test : cases) {
        // Keeps the last tap of the previous case from swallowing the first of this one.
        display.advance(1s);
        taps = 0;
        display.touch(TouchPhase::BEGAN, {100, 100});
        display.touch(TouchPhase::ENDED, {100, 100});
        display.advance(test.gap);
        display.touch(TouchPhase::BEGAN, test.second);
        display.touch(TouchPhase::ENDED, test.second);
        EXPECT_EQ(taps, test.taps) << test.name;
    }
}

// The scene stays, but the place now shows another object, which a slower press reaches.
TEST_F(DisplayTest, APressSoonAfterATapReachesNothingThatTheTapUncoveredOrBroughtUp) {
    const auto beneath = stage.add<Quad>(400, 400);
    const auto pad = stage.add<Quad>(400, 400);
    const auto newcomer = std::make_shared<Quad>(400, 400);
    int taps = 0;
    std::function<void()> change;
    const Handle onPad = countTapsChangingOnce(*pad, taps, change);
    const Handle onBeneath = beneath->released.connect([&] { ++taps; });
    const Handle onNewcomer = newcomer->released.connect([&] { ++taps; });
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"taken away", [&] { pad->removeFromParent(); }},
        {"hidden", [&] { pad->visible = false; }},
        {"covered", [&] { stage.addChild(newcomer); }},
        {"replaced",
         [&] {
             pad->removeFromParent();
             stage.addChild(newcomer);
         }},
    };
    for (const auto& [name, makeChange] : changes) {
        display.advance(1s);
        taps = 0;
        change = makeChange;
        // Two taps 200 ms apart, then a wait of 300 ms. The first makes the change and counts; the
        // second comes too soon for whatever now lies there, so the count stays at one.
        for (const Duration gap : {Duration(200ms), Duration(300ms)}) {
            display.touch(TouchPhase::BEGAN, {100, 100});
            display.touch(TouchPhase::ENDED, {100, 100});
            display.advance(gap);
        }
        EXPECT_EQ(taps, 1) << name;
        display.touch(TouchPhase::BEGAN, {100, 100});
        display.touch(TouchPhase::ENDED, {100, 100});
        // The later press reaches the object now on top, beneath or the newcomer, whose listener
        // adds the second tap.
        EXPECT_EQ(taps, 2) << name;

        // Clears the stage and adds in this order, so that the pad lies above beneath again for
        // the next case.
        stage.removeChildren();
        stage.addChild(beneath);
        stage.addChild(pad)->visible = true;
    }
}

TEST_F(DisplayTest, ABurstOfClicksOnWhatChangesIsOneTapButADragEndingThereIsNone) {
    const auto pad = stage.add<Quad>(400, 400);
    int taps = 0;
    const Handle listener = countTapsChangingScene(*pad, taps);
    // Clicks come at 0, 200, 400 and 600 ms. The third is 400 ms after the tap that counted yet is
    // swallowed as well, so a swallowed press prolongs the wait.
    for (int click = 0; click < 4; ++click) {
        display.touch(TouchPhase::BEGAN, {100, 100});
        display.touch(TouchPhase::ENDED, {100, 100});
        display.advance(200ms);
    }
    EXPECT_EQ(taps, 1);

    display.advance(1s);
    display.touch(TouchPhase::BEGAN, {100, 300});
    display.touch(TouchPhase::MOVED, {100, 100});
    display.touch(TouchPhase::ENDED, {100, 100});
    display.touch(TouchPhase::BEGAN, {100, 100});
    display.touch(TouchPhase::ENDED, {100, 100});
    // The drag's release counts and changes the scene, making two. It was no tap, though, so the
    // press right after it at the same place gets through and makes three.
    EXPECT_EQ(taps, 3);
}

TEST_F(DisplayTest, APressOutOfFocusOnlyGivesTheFocusBack) {
    const auto button = stage.add<Button>(blankTexture(10, 10));
    int triggers = 0;
    std::vector<std::string> heard;
    const Handle listener = button->triggered.connect([&] { ++triggers; });
    const Handle on = runtime->activated.connect([&] { heard.emplace_back("on"); });
    const Handle off = runtime->deactivated.connect([&] { heard.emplace_back("off"); });

    display.setWindowFocus(false);
    // Losing the focus twice is reported once, as the single "off" below shows.
    display.setWindowFocus(false);
    display.touch(TouchPhase::BEGAN, {5, 5});
    // The focus returns in the middle of the touch, and the release must still not complete a
    // press that began without it.
    display.setWindowFocus(true);
    display.touch(TouchPhase::ENDED, {5, 5});
    EXPECT_EQ(triggers, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"}));

    tap({5, 5});
    EXPECT_EQ(triggers, 1);
}

TEST_F(DisplayTest, StoppingHaltsTheFrameClockAndTheStageButNotTheTimersOrTheNativeLayer) {
    const auto card = stage.add<Quad>(10, 10);
    const auto native = display.nativeLayer().add<Quad>(5, 5);
    const Handle move = display.clock.tween(*card, 1s, {.alpha = 0});
    bool fired = false;
    const Handle timer = runtime->timers.after(2s, [&] { fired = true; });

    display.advance(500ms);
    const double halfway = card->alpha;
    display.stop();
    display.advance(1min);

    // Alpha falls from 1 to 0 and is already below a half at half time, because the tween starts
    // fast and slows down.
    EXPECT_TRUE(halfway > 0 && halfway < 0.5);
    EXPECT_EQ(card->alpha, halfway);
    EXPECT_TRUE(fired);
    EXPECT_EQ(display.hitTest({2, 2}), native.get());
    // The card lies here, but the stage takes no touches while the display is stopped.
    EXPECT_EQ(display.hitTest({7, 7}), nullptr);

    display.start();
    // The remaining half second finishes the tween, so the minute spent stopped did not count
    // towards it.
    display.advance(500ms);
    EXPECT_EQ(card->alpha, 0);
    EXPECT_FALSE(display.isAnimating());
    EXPECT_EQ(display.untilNextCall(), std::nullopt);
}

TEST_F(DisplayTest, ATweenStartedByATimerAfterALongSleepPlaysWhole) {
    const auto card = stage.add<Quad>(10, 10);
    Handle move;
    const Handle timer =
        runtime->timers.after(5s, [&] { move = display.clock.tween(*card, 1s, {.x = 100}); });

    // The whole sleep is one step and the timer fires at its end. Those five seconds must not be
    // charged to the tween, which would otherwise already be over.
    display.advance(5s);

    EXPECT_EQ(card->x, 0);
    EXPECT_EQ(display.untilNextCall(), 1s);
}

TEST_F(DisplayTest, ATweenOutlivedByItsHandleOrItsObjectIsHarmless) {
    auto card = stage.add<Quad>(10, 10);
    Handle chained;
    chained = display.clock.tween(*card, 1s, {.x = 1}, [&] {
        // Replaces the handle of the first tween from within that tween's own completion callback.
        chained = display.clock.tween(*card, 1s, {.x = 2}, [] { FAIL(); });
    });
    display.advance(1500ms);
    // Half way through the second tween, takes the card off the stage and gives up the last
    // reference here. The second completion must then never run.
    std::exchange(card, nullptr)->removeFromParent();

    display.advance(1s);

    EXPECT_FALSE(display.isAnimating());
}

TEST_F(DisplayTest, QuadsShareABatchOnlyWhereThatKeepsTheOrderOfDrawing) {
    const TexturePtr plate = blankTexture(10, 10);
    for (const double x : {0, 100, 200}) {
        stage.add<Image>(plate)->x = x;
        stage.add<Quad>(5, 5)->x = x;
    }
    // The images share one batch and the quads another. Each quad overlaps only the image added
    // before it, so drawing the images first changes nothing.
    EXPECT_EQ(display.paint(720, 1280).batches.size(), 2U);

    // Covers x 102 to 112 and so overlaps the quad at 100 to 105. It has to be drawn after that
    // quad and cannot join the first batch of images.
    stage.add<Image>(plate)->x = 102;
    const Frame frame = display.paint(720, 1280);
    ASSERT_EQ(frame.batches.size(), 3U);
    EXPECT_EQ(frame.batches.back().vertices.front().x, 102);
    // Painting an unchanged display again gives an equal frame.
    EXPECT_EQ(frame, display.paint(720, 1280));
}

TEST_F(DisplayTest, APictureIsDrawnFromTheNearestLargerLevel) {
    auto texture = std::make_shared<Texture>(Texture{{10, 10}});
    for (const double scale : {0.5, 1.0, 2.0}) {
        texture->levels.push_back({scale, std::make_shared<TexturePage>(Bitmap(1, 1))});
    }
    stage.add<Image>(texture);
    // A width of 720 is scale 1. So 288 is 0.4 and takes level 0.5, 540 is 0.75 and takes 1, 900
    // is 1.25 and takes 2. 2160 is 3, beyond the largest level, and settles for 2.
    for (const auto& [width, level] :
         {std::pair{288, 0}, {540, 1}, {720, 1}, {900, 2}, {2160, 2}}) {
        EXPECT_EQ(display.paint(width, width * 16 / 9).batches.at(0).page,
                  texture->levels[level].page)
            << width;
    }
}

struct Table : Sprite {};
struct Popup : Sprite {};
// Its base class has a mediator but it has none itself, so it is not heard of.
struct SpecialPopup : Popup {};

/// Writes down what it hears, and disposes its table as the real ones do.
struct Mediator : Bean {
    void wire(Wiring& wiring) override {
        wiring.mediate<Table>(*this);
        wiring.mediate<Popup>(*this);
    }
    void viewAdded(Table& table) {
        heard += "+table ";
        // Adds a popup while the table's own arrival is still being reported, and gives it a child
        // so that its removal can tell whether it was already disposed.
        table.add<Popup>()->add<Quad>(1, 1);
        table.add<SpecialPopup>();
    }
    void viewRemoved(Table& table) {
        heard += "-table ";
        table.dispose();
    }
    void viewAdded(Popup& /*popup*/) { heard += "+popup "; }
    // Disposal would have emptied the popup, so "-disposed " means that the news came too late.
    void viewRemoved(Popup& popup) { heard += popup.children().empty() ? "-disposed " : "-popup "; }

    std::string heard;
};

struct Navigator : Bean {
    void wire(Wiring& wiring) override { wiring.inject(views, mediator); }
    void postConstruct() override {
        views->add(table);
        // Written straight after the add, to show whether the mediator was told during
        // construction or later.
        mediator->heard += "built ";
    }

    ViewManager* views = nullptr;
    Mediator* mediator = nullptr;
    // Shared ownership keeps the table valid for the second removal in the test.
    std::shared_ptr<Table> table = std::make_shared<Table>();
};

// A popup that covers nothing still changes what the player sees, coming and going; a plain view
// does not.
TEST_F(DisplayTest, AViewThatAMediatorHearsOfChangesTheScene) {
    Wiring wiring;
    wiring.add<Mediator>();
    auto& views = wiring.add<ViewManager>(stage);
    wiring.build();
    const auto pad = stage.add<Quad>(100, 100);
    const auto popup = std::make_shared<Popup>();
    int taps = 0;
    std::function<void()> change;
    const Handle listener = countTapsChangingOnce(*pad, taps, change);
    struct Case {
        const char* name;
        std::function<void()> change;
        int taps;
    };
    // The cases build on each other: the second removes the popup that the first one added.
    const std::vector<Case> cases{
        {"a popup comes", [&] { views.add(popup); }, 1},
        {"it goes", [&] { views.remove(*popup); }, 1},
        {"a plain view comes", [&] { views.add(std::make_shared<Sprite>()); }, 2},
    };
    for (const Case& test : cases) {
        display.advance(1s);
        taps = 0;
        change = test.change;
        display.touch(TouchPhase::BEGAN, {5, 5});
        display.touch(TouchPhase::ENDED, {5, 5});
        // Soon enough to be swallowed if the first tap changed the scene: one tap for the popup
        // coming or going, two for the plain view.
        display.advance(100ms);
        display.touch(TouchPhase::BEGAN, {5, 5});
        display.touch(TouchPhase::ENDED, {5, 5});
        EXPECT_EQ(taps, test.taps) << test.name;
    }
}

TEST_F(DisplayTest, MediatorsHearOnceOfEachViewOfExactlyTheirClass) {
    Wiring wiring;
    const auto& navigator = wiring.add<Navigator>();
    const auto& mediator = wiring.add<Mediator>();
    auto& views = wiring.add<ViewManager>(stage);
    wiring.build();
    // The navigator has already added the table, and adding it again brings no second "+table ".
    stage.addChild(navigator.table);
    // "built " comes first: a view added in postConstruct is not reported while that is still
    // running. The SpecialPopup leaves no word.
    EXPECT_EQ(mediator.heard, "built +table +popup ");

    // Removals are reported even while the display is stopped.
    display.stop();
    views.remove(*navigator.table, true);
    views.remove(*navigator.table, true);

    // The popup goes before its table and is heard of before the table's disposal. The second
    // removal adds nothing.
    EXPECT_EQ(mediator.heard, "built +table +popup -popup -table ");
}

} // namespace
} // namespace platform
