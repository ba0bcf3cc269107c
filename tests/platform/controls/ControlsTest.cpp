/*
 * Checks how a toggle button and a scroll view respond to simulated touches and the mouse wheel.
 * Touches enter through the display and reach the controls on the stage, whose signals and state
 * are then compared.
 */
#include "platform/controls/ScrollView.h"
#include "platform/controls/SkinnedButton.h"
#include "support/DisplayTest.h"

namespace platform {
namespace {

using ControlsTest = DisplayTest;

TEST_F(ControlsTest, AToggleFlipsAfterItsListeners) {
    const auto toggle = stage.add<ToggleButton>(blankTexture(10, 10), blankTexture(10, 10));
    toggle->setSelected(true);
    // The listener clears the selection first and the flip then sets it again, so the tap ends
    // selected. Flipping before the listeners would end unselected. Without the listener the next
    // tap simply clears it.
    Handle resetGroup = toggle->triggered.connect([&] { toggle->setSelected(false); });

    tap({5, 5});
    EXPECT_TRUE(toggle->isSelected());

    resetGroup.cancel();
    tap({5, 5});
    EXPECT_FALSE(toggle->isSelected());
}

TEST_F(ControlsTest, ADragScrollsInPlaceOfTappingAndStopsAtTheEnds) {
    const auto view = stage.add<ScrollView>();
    view->setSize(100, 200);
    const auto row = view->content().add<Button>(blankTexture(100, 500));
    int taps = 0;
    const Handle listener = row->triggered.connect([&] { ++taps; });
    const auto drag = [&](double from, double to) {
        press({50, from});
        display.touch(TouchPhase::MOVED, {50, to});
        display.touch(TouchPhase::ENDED, {50, to});
    };

    // Two units are too little for a scroll, so the touch still counts as a tap.
    drag(150, 148);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view->scrollPosition(), 0);

    drag(150, 50);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view->scrollPosition(), 100);

    // The content is 500 high in a view of 200, so the position stops at 300; the long drag down
    // afterwards stops at 0.
    display.wheel({50, 50}, 100);
    EXPECT_EQ(view->scrollPosition(), 300);
    drag(10, 900);
    EXPECT_EQ(view->scrollPosition(), 0);
}

} // namespace
} // namespace platform
