/*
 * Finds faults in the layout of a display tree: things beyond the screen or their panel, controls
 * that overlap, and texts, landmarks or card corners hidden by what lies above. A walk first
 * flattens the tree into a list of items in drawing order, with the layers they belong to; the
 * checks then compare items by their place in that list, where later means above. Boxes stay in
 * the units of the root until a fault is reported, when they become pixels. Where pictures are
 * involved, their alpha decides what is really hidden. The items point into the tree, so it must
 * not change while the check runs.
 */
#include "harness/LayoutCheck.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace belote {
namespace {

using platform::DisplayObject;
using platform::Rect;
using platform::Sprite;

// The order matters: nameOf uses the value as an index into its list of words.
enum class Drawn { NOTHING, TEXT, CARD, PANEL, PICTURE, QUAD, SHADE };

/// What is drawn at less than this opacity hides nothing.
constexpr double SEE_THROUGH = 0.5;
/// A quad of at least this opacity, and less than whole, dims what lies beneath.
constexpr double SHADE_OPACITY = 0.3;
/// How many points across and down tell whether a box shows through a shade.
constexpr int SAMPLES = 12;
/// How many of those points may be hidden before the box counts as covered.
constexpr int SAMPLES_IN_A_SLIVER = 4;

// What the checks know of one object, taken during the walk. It owns nothing; its position in the
// list tells what lies above it.
struct Item {
    const DisplayObject* object;
    Drawn drawn;
    // Takes taps itself. Such an object is listed even when it draws nothing.
    bool control;
    // What is left after all the clips above it, in root units; for a text, the bounds of its
    // letters.
    Rect box;
    // An index into the list of layers.
    int layer;
    // Which child of the root the object came from, counted from 0.
    int view;
    // Its own alpha times that of all its ancestors within the walk.
    double opacity;
    // Set when some ancestor has a clip rectangle, even if it cut nothing off.
    bool clipped;
    /// The backdrop of the panel that the object stands on, and its box.
    const DisplayObject* panel;
    Rect panelBox;
};

// The shade holds the boxes that dim what lies beneath the layer. With an empty list, a layer that
// is not of the hiding kind leaves everything beneath in view.
struct Layer {
    LayerKind kind = LayerKind::SEE_THROUGH;
    std::vector<Rect> shade;
};

bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    return object != nullptr && (object == &ancestor || isWithin(object->parent(), ancestor));
}

// Used to pass over pairs such as a button and its own label, which lie on each other by design.
bool related(const DisplayObject& first, const DisplayObject& second) {
    return isWithin(&first, second) || isWithin(&second, first);
}

Rect screenBox(const DisplayObject& object, const Rect& local) {
    return object.transformTo(nullptr).apply(local);
}

// The opacity counts for quads alone: at 1 a quad is solid, at 0.5 a shade, at 0.2 nothing. For
// pictures it is weighed later, together with their pixels. A plain sprite or an empty text draws
// nothing.
Drawn drawnKind(const DisplayObject& object, double opacity) {
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        return field->text.empty() ? Drawn::NOTHING : Drawn::TEXT;
    }
    if (dynamic_cast<const platform::Scale9Image*>(&object) != nullptr) {
        return Drawn::PANEL;
    }
    if (dynamic_cast<const platform::Image*>(&object) != nullptr) {
        return Drawn::PICTURE;
    }
    if (dynamic_cast<const platform::Quad*>(&object) != nullptr) {
        return opacity >= 1               ? Drawn::QUAD
               : opacity >= SHADE_OPACITY ? Drawn::SHADE
                                          : Drawn::NOTHING;
    }
    return Drawn::NOTHING;
}

/// The name of the object, or else that of its nearest named ancestor with what it is.
std::string nameOf(const DisplayObject& object, Drawn drawn) {
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        return fmt::format("\"{}\"", field->text);
    }
    if (!object.name.empty()) {
        return object.name;
    }
    constexpr std::array WORDS{"sprite", "text", "card", "panel", "picture", "quad", "shade"};
    std::string word = WORDS.at(static_cast<std::size_t>(drawn));
    // A nameless picture two levels below "shop" becomes "picture of shop". With no named ancestor
    // the word stands alone.
    for (const DisplayObject* above = object.parent(); above != nullptr; above = above->parent()) {
        if (!above->name.empty()) {
            return word + " of " + above->name;
        }
    }
    return word;
}

// Goes through the tree depth first, parents before children, which makes the order of the items
// the order of drawing. Opacity, clip and panel are handed down by value, so siblings do not
// affect each other; the current layer is a member because it may outlast a view.
class Walk {
public:
    // The margin is one screen pixel in root units: 0.5 at two pixels per unit. It absorbs
    // rounding.
    explicit Walk(const LayoutRules& rules) : _rules(rules), _margin(1 / rules.pixelsPerUnit) {}

    void run(const Sprite& root) {
        // Layer 0 exists from the start, so the items met before any layer is opened have a valid
        // index.
        _layers.emplace_back();
        for (const auto& view : root.children()) {
            // A view that opens no layer joins the one that the view beneath it was in.
            visit(*view, 1, std::nullopt, {}, false);
            ++_view;
        }
    }

    std::vector<Item> items;
    std::vector<Layer> layers() { return _layers; }

private:
    struct Panel {
        const DisplayObject* backdrop = nullptr;
        Rect box;
    };

    /// A layer opened deeper in a view ends with the object that opened it.
    void visit(const DisplayObject& object, double opacity, std::optional<Rect> clip, Panel panel,
               bool nested) {
        // Multiplied before the test and before the children see it: a child at 0.5 in a parent at
        // 0.5 counts as 0.25. At zero the whole subtree is left out.
        opacity *= object.alpha;
        if (!object.visible || opacity <= 0) {
            return;
        }
        const int outerLayer = _layer;
        const LayerKind kind = _rules.layerOf ? _rules.layerOf(object) : LayerKind::NONE;
        if (kind != LayerKind::NONE) {
            // The size before the push is the index of the layer about to be added.
            _layer = static_cast<int>(_layers.size());
            _layers.push_back({kind, {}});
        }
        visitOpened(object, opacity, clip, panel);
        // The children of the root are visited as not nested, so the layer they open stays current
        // for the views after them.
        if (nested) {
            _layer = outerLayer;
        }
    }

    void visitOpened(const DisplayObject& object, double opacity, std::optional<Rect> clip,
                     Panel panel) {
        const DisplayObject* backdrop = _rules.panelOf ? _rules.panelOf(object) : nullptr;
        // Replaced before the object itself is recorded, so an object that has a backdrop belongs
        // to its own panel. A hidden backdrop leaves the outer panel in force.
        if (backdrop != nullptr && backdrop->visible) {
            panel = {backdrop, screenBox(*backdrop, backdrop->localBounds())};
        }
        const bool card = _rules.isCard && _rules.isCard(object);
        const Drawn drawn = card ? Drawn::CARD : drawnKind(object, opacity);
        const auto* field = dynamic_cast<const platform::TextField*>(&object);
        // A text field is usually larger than its words, so the letters are measured and not the
        // field.
        Rect box = screenBox(object, field != nullptr ? field->textBounds() : object.localBounds());
        if (clip) {
            box = box.intersected(*clip);
        }
        const bool control = object.touchable && object.isInteractive();
        // A control that draws nothing is kept because it can still overlap others. An empty box,
        // such as that of a row scrolled out of its clip, is dropped.
        if ((drawn != Drawn::NOTHING || control) && !box.isEmpty()) {
            items.push_back({&object, drawn, control, box, _layer, _view, opacity, clip.has_value(),
                             panel.backdrop, panel.box});
            // A quad over the whole screen is the layer's own background: all beneath is shaded.
            if (drawn == Drawn::SHADE ||
                (drawn == Drawn::QUAD && box.inflated(_margin).contains(_rules.screen))) {
                _layers.at(_layer).shade.push_back(box);
            }
        }
        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        // A card is taken as one thing: its parts are not listed, so they cannot be reported
        // against each other.
        if (card || sprite == nullptr) {
            return;
        }
        if (sprite->clipRect) {
            const Rect inner = screenBox(*sprite, *sprite->clipRect);
            // A clip cuts the children and not the sprite's own item above. Nested clips can only
            // narrow: x from 0 to 100 inside x from 50 to 150 leaves 50 to 100.
            clip = clip ? clip->intersected(inner) : inner;
        }
        for (const auto& child : sprite->children()) {
            visit(*child, opacity, clip, panel, true);
        }
    }

    const LayoutRules& _rules;
    double _margin;
    std::vector<Layer> _layers;
    int _layer = 0;
    int _view = 0;
};

/// Reads the pixels of the pages that pictures are cut from, each page once.
class Pixels {
public:
    /// Whether the picture's pixel at a point of the screen hides what lies beneath; any other
    /// object hides all of its box.
    bool hidesAt(const DisplayObject& object, double opacity, platform::Point point) {
        // The point is brought back into the object's own coordinates, so turned and scaled
        // pictures are read at the right pixel.
        const platform::Point local = object.transformTo(nullptr).unapply(point);
        if (const auto* image = dynamic_cast<const platform::Image*>(&object)) {
            return hidesAt(*image->texture, local, opacity);
        }
        if (const auto* image = dynamic_cast<const platform::Scale9Image*>(&object)) {
            return hidesAt(*image->texture(), image->texturePointAt(local), opacity);
        }
        return true;
    }

private:
    bool hidesAt(const platform::Texture& texture, platform::Point at, double opacity) {
        // A point off the texture hides nothing. The strips of isCutPicture can reach past the
        // picture, and count on this.
        if (!Rect{0, 0, texture.size.width, texture.size.height}.contains(at)) {
            return false;
        }
        const platform::Texture::Level& level = texture.levels.front();
        // A null entry means that the page has not been read yet; the pictures cut from the same
        // page share one bitmap.
        auto& page = _pages[level.page.get()];
        if (!page) {
            page = level.page->pixels();
        }
        // From texture units to page pixels: a texture 50 wide, cut from a region 100 wide that
        // starts at x = 200, has its point 10 at pixel 200 + 10 * 2 = 220.
        const double scaleX = level.region.width / texture.size.width;
        const double scaleY = level.region.height / texture.size.height;
        // A point on the far edge would fall one pixel past a region that ends with the page, so
        // it is held to the last one.
        const int x =
            std::clamp(static_cast<int>(level.region.x + at.x * scaleX), 0, page->width - 1);
        const int y =
            std::clamp(static_cast<int>(level.region.y + at.y * scaleY), 0, page->height - 1);
        constexpr double OPAQUE = 255;
        // Alpha and opacity count together: alpha 128 gives 0.502 and hides at full opacity, but
        // at 0.9 it gives 0.452 and does not.
        return page->at(x, y)[3] / OPAQUE * opacity >= SEE_THROUGH;
    }

    std::map<const platform::TexturePage*, std::shared_ptr<const platform::Bitmap>> _pages;
};

// A shade dims without hiding, and a control that draws nothing hides nothing. Pictures pass here
// on opacity alone; their pixels are asked later.
bool hides(const Item& item) {
    return item.drawn != Drawn::NOTHING && item.drawn != Drawn::SHADE &&
           item.opacity >= SEE_THROUGH;
}

// Compares the items that the walk has listed. It keeps a reference to the rules, and holds one
// pixel cache for all of its checks so that a page is not read again for each.
class Checker {
public:
    Checker(const LayoutRules& rules, std::vector<Item> items, std::vector<Layer> layers)
        : _rules(rules), _items(std::move(items)), _layers(std::move(layers)),
          _margin(1 / rules.pixelsPerUnit) {}

    std::vector<LayoutFault> run() {
        findOutside();
        findOutsidePanels();
        findOverlappingControls();
        findCoveredTexts();
        findCoveringPointers();
        findCoveredIndices();
        // The list of faults is moved out, so a checker is good for one run.
        return std::move(_faults);
    }

private:
    // Backgrounds and full-screen tap catchers are recognised by this and excused, even if
    // rounding leaves them a pixel short.
    [[nodiscard]] bool fillsTheScreen(const Item& item) const {
        return item.box.inflated(_margin).contains(_rules.screen);
    }

    void findOutside() {
        const Rect screen = _rules.screen.inflated(_margin);
        for (const Item& item : _items) {
            // Solid quads and shades may run past the edge unreported; pictures are judged by
            // their pixels in isCutPicture.
            const bool seen = item.control || item.drawn == Drawn::TEXT ||
                              item.drawn == Drawn::CARD || item.drawn == Drawn::PANEL;
            // A card wholly beyond the edge has left the table: the pile put away, a won trick.
            // One held face down at a side may reach beyond it, as if held by someone sitting
            // there.
            const bool excused = item.drawn == Drawn::CARD &&
                                 (!screen.intersects(item.box) ||
                                  (_rules.isFaceDown && _rules.isFaceDown(*item.object)));
            // Items under a clip are passed over: their box is what the clip left, not their full
            // size.
            if (!item.clipped && !screen.contains(item.box) &&
                ((seen && !excused && !fillsTheScreen(item)) || isCutPicture(item, screen))) {
                report(LayoutFaultKind::OUTSIDE_THE_SCREEN, item, nullptr, item.box);
            }
        }
    }

    /// A picture is cut where its pixels reach beyond the screen; a background may run past.
    [[nodiscard]] bool isCutPicture(const Item& item, const Rect& screen) {
        if (item.drawn != Drawn::PICTURE ||
            (_rules.mayRunPast && _rules.mayRunPast(*item.object))) {
            return false;
        }
        const Rect& box = item.box;
        // One strip for each side, with a positive size where the picture passes that side. With a
        // screen from 0 to 100, a picture at y = -10 of height 50 gets a top strip 10 high and a
        // bottom one of 40 - 100 = -60, which is skipped.
        const std::array beyond{
            Rect{box.x, box.y, box.width, screen.y - box.y},
            Rect{box.x, screen.bottom(), box.width, box.bottom() - screen.bottom()},
            Rect{box.x, box.y, screen.x - box.x, box.height},
            Rect{screen.right(), box.y, box.right() - screen.right(), box.height},
        };
        // One visible sample in a strip is enough, while a transparent border may stick out.
        return std::ranges::any_of(beyond, [&](const Rect& strip) {
            return strip.width > 0 && strip.height > 0 &&
                   std::ranges::any_of(samplePoints(strip, SAMPLES), [&](auto point) {
                       return _pixels.hidesAt(*item.object, item.opacity, point);
                   });
        });
    }

    /// The texts and controls of a popup or a panel stand on its backdrop.
    void findOutsidePanels() {
        for (const Item& item : _items) {
            const bool placed = item.control || item.drawn == Drawn::TEXT;
            // The backdrop is not held against itself, and a control as large as the screen, such
            // as one that closes the popup, is excused.
            if (item.panel != nullptr && placed && item.object != item.panel &&
                !fillsTheScreen(item) && !item.panelBox.inflated(_margin).contains(item.box)) {
                report(LayoutFaultKind::OUTSIDE_ITS_PANEL, item, nullptr, item.box, item.panel);
            }
        }
    }

    void findOverlappingControls() {
        for (auto first = _items.begin(); first != _items.end(); ++first) {
            if (!isPlainControl(*first)) {
                continue;
            }
            // Starting after the first compares each pair once.
            for (auto second = std::next(first); second != _items.end(); ++second) {
                // Controls in different views or layers are not compared, as one may lie above the
                // other on purpose.
                if (isPlainControl(*second) && second->view == first->view &&
                    second->layer == first->layer && !related(*first->object, *second->object) &&
                    overlap(*first, *second)) {
                    report(LayoutFaultKind::CONTROLS_OVERLAP, *first, &*second, first->box);
                }
            }
        }
    }

    // One wholly within the other, such as the switch of a list's row, is a part of it.
    [[nodiscard]] bool overlap(const Item& first, const Item& second) const {
        // With a margin of 0.5, a button from 0 to 100 is shrunk to end at 99.5, so a neighbour
        // that starts at 100 does not overlap it. Containment is widened by the same margin, so a
        // part may stick out by a pixel.
        const Rect one = first.box.inflated(_margin);
        const Rect other = second.box.inflated(_margin);
        return first.box.inflated(-_margin).intersects(second.box) && !one.contains(second.box) &&
               !other.contains(first.box);
    }

    // Cards are left out because those held in a fan overlap by design.
    [[nodiscard]] bool isPlainControl(const Item& item) const {
        return item.control && item.drawn != Drawn::CARD && !fillsTheScreen(item);
    }

    void findCoveredTexts() {
        for (auto text = _items.begin(); text != _items.end(); ++text) {
            if (text->drawn != Drawn::TEXT) {
                continue;
            }
            // The search starts above the text and stops at the first cover, so a text is reported
            // once. The pixel test comes last, as it is the costliest.
            const auto cover = std::find_if(std::next(text), _items.end(), [&](const Item& item) {
                return hides(item) && !related(*item.object, *text->object) &&
                       reaches(*text, text->box, item) && hidesPartOf(item, text->box);
            });
            if (cover != _items.end()) {
                report(LayoutFaultKind::TEXT_COVERED, *text, &*cover, text->box);
            }
        }
    }

    /// What an arrow hides is what would be seen at its pixels without it: what lies beneath
    /// other things there is out of sight already.
    void findCoveringPointers() {
        for (auto pointer = _items.begin(); pointer != _items.end(); ++pointer) {
            // An empty answer means that the object is not a pointer.
            const std::optional<Rect> target =
                _rules.pointsAt ? _rules.pointsAt(*pointer->object) : std::nullopt;
            if (!target) {
                continue;
            }
            // For each item, by its index, at how many of the sampled points it is the one that
            // the pointer hides.
            std::map<std::size_t, int> hidden;
            for (const platform::Point point : samplePoints(pointer->box, SAMPLES)) {
                if (!hidesPoint(*pointer, point)) {
                    continue;
                }
                // The reverse iterator starts just below the pointer and goes down, so the first
                // match is what would be seen there without the pointer.
                const auto beneath = std::find_if(
                    std::make_reverse_iterator(pointer), _items.rend(),
                    [&](const Item& item) { return hides(item) && hidesPoint(item, point); });
                if (beneath != _items.rend()) {
                    // Turns the reverse position into a forward index: the lowest item is one step
                    // from the end, and 1 - 1 = 0.
                    ++hidden[static_cast<std::size_t>(std::distance(beneath, _items.rend()) - 1)];
                }
            }
            for (const auto& [index, count] : hidden) {
                const Item& item = _items.at(index);
                // Of the 144 samples, five must fall on the same item; four are let pass.
                if (count > SAMPLES_IN_A_SLIVER && !mayLieUnder(item, *pointer, *target)) {
                    report(LayoutFaultKind::POINTER_COVERS, *pointer, &item, pointer->box);
                }
            }
        }
    }

    /// Texts and landmarks, but for what it points at and the panel that that stands on.
    [[nodiscard]] bool mayLieUnder(const Item& item, const Item& pointer,
                                   const Rect& target) const {
        // Cards, quads and plain pictures may be covered freely; a picture or panel counts only if
        // the rules call it a landmark.
        const bool seen = item.drawn == Drawn::TEXT ||
                          ((item.drawn == Drawn::PICTURE || item.drawn == Drawn::PANEL) &&
                           _rules.isLandmark && _rules.isLandmark(*item.object));
        // Excused are what lies within the target, what holds the target, and the pointer's own
        // parts or ancestors.
        return !seen || target.inflated(_margin).contains(item.box) ||
               item.box.inflated(_margin).contains(target) ||
               related(*item.object, *pointer.object);
    }

    void findCoveredIndices() {
        for (std::size_t index = 0; index < _rules.hand.size(); ++index) {
            const auto card = std::ranges::find(_items, _rules.hand[index], &Item::object);
            // A card of the hand that the walk did not list, because it is hidden for instance,
            // has no corner to check.
            if (card == _items.end()) {
                continue;
            }
            // The next card of the hand is expected to lie over this one and is excused. The rest
            // of the hand is not, so a card covered by one two places further on is reported.
            const DisplayObject* next =
                index + 1 < _rules.hand.size() ? _rules.hand[index + 1] : nullptr;
            const Rect local = card->object->localBounds();
            // The corner is a share of the card's own box, placed before the transform, so it
            // follows a card that is turned or scaled. A share of 0.2 of a width of 100 is 20
            // units.
            const Rect corner = screenBox(*card->object, {local.x + local.width * CARD_INDEX.x,
                                                          local.y + local.height * CARD_INDEX.y,
                                                          local.width * CARD_INDEX.width,
                                                          local.height * CARD_INDEX.height});
            const auto cover = std::find_if(std::next(card), _items.end(), [&](const Item& item) {
                return hides(item) && !related(*item.object, *card->object) &&
                       (next == nullptr || !related(*item.object, *next)) &&
                       reaches(*card, corner, item) && hidesPartOf(item, corner);
            });
            if (cover != _items.end()) {
                report(LayoutFaultKind::INDEX_COVERED, *card, &*cover, corner);
            }
        }
    }

    /// A picture hides only where its pixels do. A box is hidden
    /// when more than a sliver of it is: the line of a text stands higher than its letters.
    [[nodiscard]] bool hidesPartOf(const Item& cover, const Rect& box) {
        // Shrunk by a pixel, so a neighbour that merely touches the box is turned away before any
        // pixel is read.
        if (!cover.box.inflated(-_margin).intersects(box)) {
            return false;
        }
        const auto hidden = std::ranges::count_if(
            samplePoints(box, SAMPLES), [&](auto point) { return hidesPoint(cover, point); });
        return hidden > SAMPLES_IN_A_SLIVER;
    }

    /// Whether the item hides what lies beneath it at a point of the screen.
    [[nodiscard]] bool hidesPoint(const Item& item, platform::Point point) {
        // The box is asked first because hidesAt answers yes at every point for an object that is
        // not a picture, and because the box respects the clips while the pixels do not.
        return item.box.contains(point) && _pixels.hidesAt(*item.object, item.opacity, point);
    }

    /// Whether what lies in the box of the item beneath is seen from the layer of the one above.
    [[nodiscard]] bool reaches(const Item& beneath, const Rect& box, const Item& above) const {
        // Within one layer what lies beneath is in view. Otherwise the layer above decides: a
        // hiding one puts it out of sight, one without shade leaves it in view, and a shaded one
        // does so where some sample of the box lies outside the shade.
        if (above.layer == beneath.layer) {
            return true;
        }
        const Layer& layer = _layers.at(above.layer);
        return layer.kind != LayerKind::HIDING &&
               (layer.shade.empty() || showsThrough(box, layer.shade, SAMPLES));
    }

    // The second name comes from the covering item if there is one, else from the panel. With
    // neither, as for things beyond the screen, the name stays empty.
    void report(LayoutFaultKind kind, const Item& first, const Item* second, const Rect& box,
                const DisplayObject* panel = nullptr) {
        const auto pixels = [this](const Rect& rect) {
            const double scale = _rules.pixelsPerUnit;
            return Rect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
        };
        std::string secondName;
        Rect secondBox;
        if (second != nullptr) {
            secondName = nameOf(*second->object, second->drawn);
            secondBox = second->box;
        } else if (panel != nullptr) {
            secondName = nameOf(*panel, Drawn::PANEL);
            secondBox = first.panelBox;
        }
        // Boxes leave here in pixels: at two pixels per unit, a box 10 units wide is reported as
        // 20.
        _faults.push_back({kind, nameOf(*first.object, first.drawn), std::move(secondName),
                           pixels(box), pixels(secondBox)});
    }

    const LayoutRules& _rules;
    std::vector<Item> _items;
    std::vector<Layer> _layers;
    double _margin;
    Pixels _pixels;
    std::vector<LayoutFault> _faults;
};

std::string format(const Rect& rect) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.x, rect.y, rect.width, rect.height);
}

} // namespace

std::string LayoutFault::describe() const {
    switch (kind) {
    case LayoutFaultKind::OUTSIDE_THE_SCREEN:
        return fmt::format("{} {} reaches beyond the screen", first, format(firstBox));
    case LayoutFaultKind::OUTSIDE_ITS_PANEL:
        return fmt::format("{} {} lies outside its panel {} {}", first, format(firstBox), second,
                           format(secondBox));
    case LayoutFaultKind::CONTROLS_OVERLAP:
        return fmt::format("{} {} and {} {} overlap", first, format(firstBox), second,
                           format(secondBox));
    case LayoutFaultKind::TEXT_COVERED:
        return fmt::format("{} {} is covered by {} {}", first, format(firstBox), second,
                           format(secondBox));
    case LayoutFaultKind::POINTER_COVERS:
        return fmt::format("{} {} lies over {} {}", first, format(firstBox), second,
                           format(secondBox));
    case LayoutFaultKind::INDEX_COVERED:
        return fmt::format("the index of {} {} is covered by {} {}", first, format(firstBox),
                           second, format(secondBox));
    }
    return {};
}

// Samples lie in the middle of equal cells, row by row, and so never on the edges: 12 across a box
// 120 wide gives x = 5, 15 and so on to 115, and 144 points in all.
std::vector<platform::Point> samplePoints(const Rect& box, int perSide) {
    std::vector<platform::Point> points;
    for (int down = 0; down < perSide; ++down) {
        for (int across = 0; across < perSide; ++across) {
            points.push_back({box.x + box.width * (across + 0.5) / perSide,
                              box.y + box.height * (down + 0.5) / perSide});
        }
    }
    return points;
}

// The shades count together: two that cover half of the box each leave nothing showing. With no
// shade at all, the first point already shows through.
bool showsThrough(const Rect& box, const std::vector<Rect>& shade, int perSide) {
    return std::ranges::any_of(samplePoints(box, perSide), [&](auto point) {
        return std::ranges::none_of(shade, [&](const Rect& part) { return part.contains(point); });
    });
}

// The walk must be complete before the checker is made, because a layer's shade can still grow
// while its items are listed.
std::vector<LayoutFault> checkLayout(const Sprite& root, const LayoutRules& rules) {
    Walk walk(rules);
    walk.run(root);
    return Checker(rules, std::move(walk.items), walk.layers()).run();
}

} // namespace belote
