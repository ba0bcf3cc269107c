// The layout check on small trees built by hand: a sound one, and one of each fault.
#include "harness/LayoutCheck.h"

#include "platform/display/Font.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/DisplayTest.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace belote {
namespace {

using platform::DisplayObject;
using platform::Quad;
using platform::Rect;
using platform::Sprite;
using platform::TextField;

/// Every character is a block half an em wide.
struct BlockFace : platform::FontFace {
    // Widths are in ems: the 8 characters of "Joueur 3" at size 10 take 8 x 0.5 x 10 = 40 units.
    double advance(char32_t /*character*/) override { return 0.5; }
    double kerning(char32_t /*first*/, char32_t /*second*/) override { return 0; }
    double capHeight() override { return 0.5; }
    Coverage rasterise(char32_t /*character*/, int emPixels) override {
        // Half an em, to agree with the advance and the capital height above.
        const int side = emPixels / 2;
        return {0, -side, side, side,
                std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side, 0xFF)};
    }
};

// In units. The rules set 2 pixels to a unit, so the faults describe a screen of 400 by 600.
constexpr Rect SCREEN{0, 0, 200, 300};
constexpr double CARD_WIDTH = 40;
constexpr double CARD_HEIGHT = 60;
/// How much of a card the next one in the hand leaves uncovered.
constexpr double FAN_STEP = 20;

/// A screen of one text, one button and a hand of three cards, to which each case adds a fault.
class LayoutCheckTest : public DisplayTest {
protected:
    LayoutCheckTest() {
        const auto face = std::make_shared<BlockFace>();
        // Registered before the first text field, which asks for its font by this name.
        platform::Fonts::current().add("block", {face, face});
        screen = root.add<Sprite>();
        // The box spans 50 to 150, so the 40 units of centred text span 80 to 120, and 14 to 26 in
        // height.
        text = place(screen->add<TextField>(platform::Size{100, 20}, "Joueur 3",
                                            platform::TextFormat{"block", 10}),
                     {50, 10});
        button = control(*screen, {50, 40, 100, 30});
        // The cards start at 40, 60 and 80, and each later one is drawn over the right half of the
        // one before.
        for (int card = 0; card < 3; ++card) {
            const auto view = screen->add<Sprite>();
            view->name = "card";
            view->add<Quad>(CARD_WIDTH, CARD_HEIGHT);
            place(view, {40 + FAN_STEP * card, 220});
            // The plain pointers stay valid because the screen owns the cards, and no test removes
            // one.
            hand.push_back(view.get());
        }
    }

    // Hands the object back, so that it can be made, placed and kept in one expression.
    template <class T>
    static std::shared_ptr<T> place(std::shared_ptr<T> object, platform::Point position) {
        object->setPosition(position);
        return object;
    }

    std::shared_ptr<Quad> control(Sprite& parent, const Rect& box) {
        const auto quad = place(parent.add<Quad>(box.width, box.height), {box.x, box.y});
        // The listener is what sets a control apart from a plain quad; its handle is kept for as
        // long as the fixture lives.
        _listeners.push_back(quad->touched.connect([](platform::TouchEvent& /*event*/) {}));
        return quad;
    }

    /// A popup over the screen; with a shade over all of it but the hole, if any.
    std::shared_ptr<Sprite> popup(std::optional<double> shade, Rect hole = {}) {
        const auto layer = root.add<Sprite>();
        layer->name = "popup";
        if (shade) {
            const auto dim = layer->add<Sprite>();
            dim->alpha = *shade;
            // Four strips surround the hole: above, below, left and right. For the hole {40, 0,
            // 120, 40} the upper one has no height and is skipped. Without a hole only the strip
            // below is left, and it covers the whole screen.
            for (const Rect& part : {Rect{0, 0, SCREEN.width, hole.y},
                                     Rect{0, hole.bottom(), SCREEN.width, SCREEN.height},
                                     Rect{0, hole.y, hole.x, hole.height},
                                     Rect{hole.right(), hole.y, SCREEN.width, hole.height}}) {
                if (!part.isEmpty()) {
                    place(dim->add<Quad>(part.width, part.height), {part.x, part.y});
                }
            }
        }
        return layer;
    }

    [[nodiscard]] std::vector<std::string> faults() const {
        // Built anew on each call, so changes a test has made to the hand or the arrow's target
        // take effect. The roles go by object name, and a test gives an object a role by naming
        // it.
        const LayoutRules rules{
            .screen = SCREEN,
            .pixelsPerUnit = 2,
            .layerOf =
                [](const DisplayObject& view) {
                    if (view.name == "menu") {
                        return LayerKind::HIDING;
                    }
                    return view.name == "popup" ? LayerKind::SEE_THROUGH : LayerKind::NONE;
                },
            .panelOf = [](const DisplayObject& object) -> const DisplayObject* {
                const auto* sprite = dynamic_cast<const Sprite*>(&object);
                if (object.name != "popup" || sprite == nullptr) {
                    return nullptr;
                }
                // Only a direct child of the popup is looked for. A popup without one yields null,
                // and its contents are then not held to any panel.
                const auto panel =
                    std::ranges::find(sprite->children(), "panel", &DisplayObject::name);
                return panel != sprite->children().end() ? panel->get() : nullptr;
            },
            .mayRunPast = [](const DisplayObject& object) { return object.name == "background"; },
            .pointsAt = [this](const DisplayObject& object) -> std::optional<Rect> {
                return object.name == "arrow" ? std::optional(arrowTarget) : std::nullopt;
            },
            .isLandmark = [](const DisplayObject& object) { return object.name == "plate"; },
            .isCard = [](const DisplayObject& object) { return object.name == "card"; },
            .hand = hand};
        std::vector<std::string> described;
        for (const LayoutFault& fault : checkLayout(root, rules)) {
            described.push_back(fault.describe());
        }
        return described;
    }

    Sprite root;
    std::shared_ptr<Sprite> screen;
    std::shared_ptr<TextField> text;
    std::shared_ptr<Quad> button;
    // In drawing order, leftmost card first; the rule about covered indices depends on which card
    // comes next.
    std::vector<const DisplayObject*> hand;
    /// Where an object named "arrow" points.
    Rect arrowTarget;

private:
    std::vector<platform::Handle> _listeners;
};

TEST_F(LayoutCheckTest, ASoundScreenPasses) {
    EXPECT_EQ(faults(), std::vector<std::string>());
}

// The text is 40 units wide and 12 high, centred in its box; the report is in pixels, 2 a unit.
TEST_F(LayoutCheckTest, NamesWhatReachesBeyondTheScreenAndWhere) {
    // Moves the centred text to 180 to 220, past the right edge at 200.
    text->x = 150;
    EXPECT_EQ(faults(), std::vector<std::string>{"\"Joueur 3\" [360,28 80x24] reaches beyond the "
                                                 "screen"});
    // Put back, so that the cases below each add a single fault.
    text->x = 50;

    // The hand holds const pointers because the check only reads; the cards themselves were not
    // created const, so moving one is allowed.
    auto* card = const_cast<DisplayObject*>(hand.back());
    // The button ends up at 320, wholly below the screen's 300, and is still a fault. The card at
    // 280 to 340 straddles the edge and is one too, but at 320 it is not.
    for (const auto& [object, down, faulty] :
         {std::tuple{static_cast<DisplayObject*>(button.get()), 280.0, true},
          {card, 60.0, true},
          // Wholly beyond the edge, a card has left the table, as a won trick does.
          {card, 100.0, false}}) {
        object->y += down;
        EXPECT_EQ(faults().size(), faulty ? 1 : 0) << object->name << " " << down;
        object->y -= down;
    }
}

/// A picture 40 units square, opaque but for a transparent margin of 10 on its left.
std::shared_ptr<platform::Image> picture(Sprite& parent, std::string name) {
    platform::Bitmap pixels(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 10; x < 40; ++x) {
            // Only the alpha is set, since the check asks where the picture is opaque and not what
            // colour it has.
            pixels.at(x, y)[3] = 0xFF;
        }
    }
    const auto image = parent.add<platform::Image>(platform::Texture::fromBitmap(pixels));
    image->name = std::move(name);
    return image;
}

TEST_F(LayoutCheckTest, APictureIsCutWhereItsPixelsReachBeyondTheScreen) {
    const auto logo = picture(*screen, "logo");
    // The opaque part runs from x + 10 to x + 40. At -5 that is 5 to 35, so only the margin is
    // outside; at -20 it starts at -10 and is cut. At 250 the picture is wholly outside, which is
    // a fault for anything but a card.
    for (const auto& [x, cut] :
         {std::pair{80.0, false}, {-5.0, false}, {-20.0, true}, {170.0, true}, {250.0, true}}) {
        logo->x = x;
        logo->y = 100;
        EXPECT_EQ(faults().size(), cut ? 1 : 0) << x;
    }
    logo->x = -20;
    // The pixels decide whether there is a fault, but the report gives the whole picture with its
    // margin.
    EXPECT_EQ(faults(), std::vector<std::string>{"logo [-40,200 80x80] reaches beyond the screen"});

    // A background covers the screen, cut to its shape.
    logo->removeFromParent();
    const auto background = picture(*screen, "background");
    // Scaled to 400 units square and moved to -150, it reaches past the screen on every side but
    // the top.
    background->setScale(10);
    background->x = -150;
    // Put back as the first child so that it lies beneath the text, which it would otherwise
    // cover.
    background->removeFromParent();
    screen->addChildAt(background, 0);
    EXPECT_EQ(faults(), std::vector<std::string>());
}

TEST_F(LayoutCheckTest, APopupsTextsAndControlsStandOnItsPanel) {
    const auto layer = popup(0.7);
    // The panel spans 20 to 180 across and 100 to 200 down, and both the title and the button
    // start inside it.
    place(layer->add<Quad>(160, 100), {20, 100})->name = "panel";
    const auto title = place(layer->add<TextField>(platform::Size{100, 20}, "Quitter ?",
                                                   platform::TextFormat{"block", 10}),
                             {50, 110});
    const auto yes = control(*layer, {40, 160, 50, 30});
    EXPECT_EQ(faults(), std::vector<std::string>());

    // The button now spans 190 to 220 and hangs over the panel's lower edge at 200, while the
    // title lies above its upper edge.
    yes->y = 190;
    title->y = 80;
    EXPECT_EQ(faults(), (std::vector<std::string>{
                            "\"Quitter ?\" [155,168 90x24] lies outside its panel panel "
                            "[40,200 320x200]",
                            "quad of popup [80,380 100x60] lies outside its panel "
                            "panel [40,200 320x200]"}));
}

TEST_F(LayoutCheckTest, ControlsOfOneViewMayNotOverlapButTheirOwnPartsMay) {
    // Overlaps the button, which ends at 150 and 70, in a corner of 10 by 10 units.
    control(*screen, {140, 60, 30, 30});
    const auto faulty = faults();
    ASSERT_EQ(faulty.size(), 1);
    EXPECT_EQ(faulty.front(), "quad [100,80 200x60] and quad [280,120 60x60] overlap");

    // Takes away the control just added, which is the last child, so that the next check starts
    // from a sound screen.
    screen->removeChild(*screen->children().back());
    const auto inner = screen->add<Sprite>();
    // The two controls meet at x = 30 without overlapping.
    control(*inner, {0, 100, 30, 30});
    control(*inner, {30, 100, 30, 30});
    EXPECT_EQ(faults(), std::vector<std::string>());
}

TEST_F(LayoutCheckTest, ATextIsCoveredByWhatItsOwnLayerDrawsOverIt) {
    // Lies inside the text's 80 to 120 by 14 to 26, and is drawn later.
    screen->add<Quad>(10, 10)->setPosition({90, 15});
    EXPECT_EQ(faults(), std::vector<std::string>{"\"Joueur 3\" [160,28 80x24] is covered by quad "
                                                 "[180,30 20x20]"});
}

TEST_F(LayoutCheckTest, WhatIsSeeThroughOrBeneathTheTextCoversNothing) {
    // As the first child this quad is drawn before the text, so its full-screen size does not
    // matter.
    screen->addChildAt(std::make_shared<Quad>(200, 300), 0);
    screen->add<Quad>(10, 10)->setPosition({90, 15});
    // The same quad in the same place is a fault when opaque; at this alpha the text still shows
    // through.
    screen->children().back()->alpha = 0.3;
    EXPECT_EQ(faults(), std::vector<std::string>());
}

TEST_F(LayoutCheckTest, AShadedPopupCoversNothingButWhatShowsThroughItsHole) {
    const auto shaded = popup(0.7);
    // Lies over the text, the button and the hand alike, yet the popup's shade excuses all of it.
    const auto panel = place(shaded->add<Quad>(180, 280), {10, 10});
    EXPECT_EQ(faults(), std::vector<std::string>());

    // The text lies within the hole, so it is not shaded and the quad placed over it counts as
    // covering it.
    const auto tutorial = popup(0.4, {40, 0, 120, 40});
    place(tutorial->add<Quad>(20, 20), {90, 15});
    // Removed so that the one fault left can only come from the tutorial layer.
    shaded->removeFromParent();
    const auto faulty = faults();
    ASSERT_EQ(faulty.size(), 1);
    EXPECT_TRUE(faulty.front().starts_with("\"Joueur 3\"")) << faulty.front();
}

// Drawn over the shade of a tutorial, the arrow covers no text of its own layer; what it lies over
// is what would be seen without it.
TEST_F(LayoutCheckTest, AnArrowLiesOverNoTextOrLandmarkButWhatItPointsAt) {
    // The plate spans 120 to 160, but its opaque part starts at 130. An arrow at 125 reaches 145
    // and lies over it; one at 109 ends at 129 and touches only the margin.
    place(picture(*screen, "plate"), {120, 100});
    const auto arrow = place(popup(0.4)->add<Quad>(20, 20), {90, 15});
    arrow->name = "arrow";
    const Rect elsewhere{0, 150, 10, 10};
    const Rect onText = text->bounds();
    const Rect onPlate{140, 110, 10, 10};
    const std::vector<std::tuple<platform::Point, Rect, std::string>> cases{
        {{90, 15}, elsewhere, "arrow [180,30 40x40] lies over \"Joueur 3\" [160,28 80x24]"},
        {{90, 15}, onText, ""},
        {{125, 105}, elsewhere, "arrow [250,210 40x40] lies over plate [240,200 80x80]"},
        {{125, 105}, onPlate, ""},
        // The plate's transparent margin, and a button that is no landmark.
        {{109, 105}, elsewhere, ""},
        {{60, 45}, elsewhere, ""},
    };
    for (const auto& [position, target, fault] : cases) {
        SCOPED_TRACE(testing::Message() << position.x << "," << position.y);
        arrow->setPosition(position);
        // The same position is a fault or not depending on this target: an arrow may lie over what
        // it points at.
        arrowTarget = target;
        EXPECT_EQ(faults(),
                  fault.empty() ? std::vector<std::string>() : std::vector<std::string>{fault});
    }
}

TEST_F(LayoutCheckTest, OnlyTheNextCardOfTheHandMayCoverAnIndex) {
    // Falls on the first card's index, which the report puts at 41 to 52 across and 222 to 246
    // down, in units.
    const auto over = place(screen->add<Quad>(10, 10), {42, 224});
    const auto faulty = faults();
    ASSERT_EQ(faulty.size(), 1);
    EXPECT_EQ(faulty.front(), "the index of card [82,444 22x48] is covered by quad [84,448 20x20]");

    // The last card over the first one's index.
    over->removeFromParent();
    // At 41 the last card covers the indices of both others. It is the next card only for the
    // second one, so just the first one's index is a fault.
    const_cast<DisplayObject*>(hand.back())->x = 41;
    EXPECT_EQ(faults().size(), 1);
}

TEST_F(LayoutCheckTest, APopupOverTheHandCoversItsIndicesUnlessItsShadeHidesThem) {
    for (const auto& [shade, covered] :
         {std::pair{std::optional<double>{}, true}, std::pair{std::optional<double>{0.25}, true},
          std::pair{std::optional<double>{0.7}, false}}) {
        const auto layer = popup(shade);
        // The quad crosses the indices of all three cards, so one fault per card is expected
        // unless the shade is strong enough.
        place(layer->add<Quad>(180, 40), {10, 225});
        EXPECT_EQ(faults().size(), covered ? hand.size() : 0) << shade.value_or(0);
        // The next round must meet only its own popup.
        root.removeChild(*layer);
    }
}

TEST_F(LayoutCheckTest, AMenuHidesAllThatLiesBeneathIt) {
    const auto menu = root.add<Sprite>();
    menu->name = "menu";
    // Covers the text, the button and the hand without a fault, because nothing beneath a menu is
    // meant to be seen.
    menu->add<Quad>(SCREEN.width, SCREEN.height);
    EXPECT_EQ(faults(), std::vector<std::string>());

    // Its own texts it may still cover.
    place(menu->add<TextField>(platform::Size{100, 20}, "Sons", platform::TextFormat{"block", 10}),
          {50, 100});
    // "Sons" is 20 units wide and spans 90 to 110, so the quad at 95 lies over it within the
    // menu's own layer.
    place(menu->add<Quad>(10, 10), {95, 105});
    EXPECT_EQ(faults().size(), 1);
}

} // namespace
} // namespace belote
