/*
 * Checks how the screen's size decides the stage and its scales, how a popup measures, places and
 * shades itself, and how an event map adds and drops handlers. The tests of views launch the
 * application, with a particular screen where the size matters, and read the resulting bounds; the
 * event map is tested without an application.
 */
#include "support/AppTest.h"
#include "ui/base/BaseMediator.h"
#include "ui/base/PopupView.h"

namespace belote {
namespace {

using BaseViewTest = AppTest;

TEST_F(BaseViewTest, TheScreenDecidesTheStageAndItsScales) {
    struct Case {
        const char* screen;
        // The screen's proportions fitted into 240 by 320: 1080x1920 is bounded by the height and
        // gives 180 by 320, while 960x540 is bounded by the width and gives 240 by 135.
        platform::Size stage;
        // For 480x960 the stage is 160 wide, and 160 / 360 is about 0.444, less than the 0.5 that
        // its height gives as 320 / 640.
        double drawScale;
        double percentDrawScale;
    };
    // From 9:16 to 3:4 the height decides; a taller screen is bounded by its width.
    for (const Case& expected :
         {Case{"480x640", {240, 320}, 0.5, 0.6},
          {"480x600", {240, 300}, 300.0 / 640, 0.67},
          {"960x540", {240, 135}, 0.25, 0.63},
          {"1080x1920", {180, 320}, 0.5, 0.61},
          {"600x1067", {320.0 * 600 / 1067, 320}, 0.5, 0.59},
          {"200x320", {200, 320}, 0.5, 0.75},
          {"480x960", {160, 320}, 160.0 / 360, 0.6},
          {"799x1598", {160, 320}, 160.0 / 360, 0.57},
          {"1080x2400", {144, 320}, 0.4, 0.61},
          {"904x2316", {320.0 * 904 / 2316, 320}, 320.0 * 904 / 2316 / 360, 0.63}}) {
        SCOPED_TRACE(expected.screen);
        launch({.device = deviceWithScreen(expected.screen)});
        EXPECT_DOUBLE_EQ(BaseView::currentStageWidth(), expected.stage.width);
        EXPECT_DOUBLE_EQ(BaseView::currentStageHeight(), expected.stage.height);
        EXPECT_DOUBLE_EQ(BaseView::drawScale(), expected.drawScale);
        EXPECT_DOUBLE_EQ(BaseView::percentDrawScale(), expected.percentDrawScale);
    }
}

TEST_F(BaseViewTest, AMissingTextureIsLoggedByName) {
    launch();
    EXPECT_NE(BaseView::gameImage("no_such_picture"), nullptr);
    // Taking the errors out leaves the list empty; otherwise the fixture would fail the test for
    // the very error expected here.
    EXPECT_THAT(std::exchange(app().logged.errors, {}),
                testing::ElementsAre(testing::HasSubstr("no_such_picture")));
}

TEST_F(BaseViewTest, APopupIsCentredOnTheStageAndShadesItOnlyWhenAsked) {
    launch();
    for (const bool shaded : {true, false}) {
        const auto popup = std::make_shared<PopupView>();
        popup->addTitle("Un titre bien trop long pour tenir sur une ligne");
        popup->addTitleDiv();
        popup->addSimpleTextContent("Un texte qui ne tient pas non plus sur une seule ligne.");
        popup->drawPopup(shaded);

        const Rect panel = popup->children().back()->bounds();
        EXPECT_NEAR(panel.centre().x, BaseView::stageCentre().x, 1e-9);
        EXPECT_NEAR(panel.centre().y, BaseView::stageCentre().y, 1e-9);
        // The panel is centred, so a left edge inside the stage means that the long title has not
        // pushed the right edge out either.
        EXPECT_GT(panel.x, 0);
        // The point lies by the stage's corner, away from the centred panel, so a hit there comes
        // from the shade.
        EXPECT_EQ(popup->hitTest({1, 1}) != nullptr, shaded);
    }
}

TEST_F(BaseViewTest, ATitleAloneMakesThePanelAsWideAsItsTextAndTheBorders) {
    launch();
    const auto popup = std::make_shared<PopupView>();
    popup->addTitle("Partie en cours");
    popup->drawPopup();

    // The panel is the popup's last child and the title the panel's second. A cast to a reference
    // throws if either turns out to be of another type.
    const auto& panel = dynamic_cast<const Sprite&>(*popup->children().back());
    const auto& title = dynamic_cast<const TextField&>(*panel.children().at(1));
    const Rect text = title.textBounds();
    EXPECT_DOUBLE_EQ(popup->popupWidth(), text.width + 10 + 2 * popup->popupBorder);
    // The title's box is 20 higher than its text, and overlaps what follows by 10.
    EXPECT_DOUBLE_EQ(panel.height(), text.height + 10 + 2 * popup->popupBorder);
}

TEST_F(BaseViewTest, APopupTooLargeForTheScreenIsDrawnSmallerWholeAndOffItsEdges) {
    for (const char* screen : {"360x640", "800x1280", "1536x2048", "2048x2732", "600x1000"}) {
        SCOPED_TRACE(screen);
        launch({.device = deviceWithScreen(screen)});
        const auto popup = std::make_shared<PopupView>();
        popup->addTitle("Un titre");
        // Twice the width of the stage, so the panel cannot fit unless it is scaled down.
        const auto wide = popup->content().add<Quad>(2 * BaseView::currentStageWidth(),
                                                     BaseView::currentStageHeight() / 2);
        // The quad goes straight into the content, not through one of the popup's own adding
        // methods, so the test asks for the measuring itself.
        popup->measureContent();
        popup->drawPopup();

        const Rect stage{0, 0, BaseView::currentStageWidth(), BaseView::currentStageHeight()};
        const Rect panel = popup->children().back()->bounds();
        EXPECT_GT(panel.x, 0);
        EXPECT_LT(panel.right(), stage.right());
        EXPECT_TRUE(stage.contains(panel));
        // Both rectangles are in the popup's coordinates; the tiny margin absorbs rounding from
        // the scaling.
        EXPECT_TRUE(panel.inflated(1e-9).contains(wide->boundsIn(popup.get())));
    }
}

// The second round passes new closures from the same two lambda expressions, which must count as
// already added. One emit then gives 1 + 10 = 11; kept duplicates, or handlers that outlive
// `removeAll`, would make it 22 or more.
TEST(EventMap, AddsAHandlerOnceAndRemovesAll) {
    platform::Signal<> signal;
    EventMap map;
    int calls = 0;
    for (int round = 0; round < 2; ++round) {
        map.add(signal, [&] { calls += 1; });
        map.add(signal, [&] { calls += 10; });
    }
    signal.emit();
    map.removeAll();
    signal.emit();

    EXPECT_EQ(calls, 11);
}

} // namespace
} // namespace belote
