// Looks over a display tree as a player would look over the screen: finds what the screen's edge
// cuts, what has strayed out of its panel, controls on top of one another, texts hidden by what is
// drawn over them, an arrow that lies over more than it points at, and cards of the hand whose
// corner cannot be read.
#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace belote {

enum class LayoutFaultKind {
    OUTSIDE_THE_SCREEN,
    OUTSIDE_ITS_PANEL,
    CONTROLS_OVERLAP,
    TEXT_COVERED,
    POINTER_COVERS,
    INDEX_COVERED,
};

struct LayoutFault {
    LayoutFaultKind kind;
    /// What is cut, overlapped or covered, and what does it: the panel left, nothing for the
    /// screen.
    std::string first;
    std::string second;
    /// In screen pixels.
    platform::Rect firstBox;
    platform::Rect secondBox;

    [[nodiscard]] std::string describe() const;
};

enum class LayerKind {
    NONE,
    /// What lies beneath stays in view, but for what the layer's shade dims.
    SEE_THROUGH,
    /// Whatever it lies over is meant to be out of sight, as under a menu.
    HIDING,
};

struct LayoutRules {
    /// In the coordinates of the tree's topmost object.
    platform::Rect screen;
    /// Screen pixels per unit of those coordinates.
    double pixelsPerUnit = 1;
    /// Whether an object begins a layer of its own, such as a popup or a menu, which lies over
    /// those beneath, and how. A child of the root that opens none joins the layer under it.
    std::function<LayerKind(const platform::DisplayObject&)> layerOf;
    /// The backdrop of the panel that an object, such as a popup, lays its texts and controls on.
    std::function<const platform::DisplayObject*(const platform::DisplayObject&)> panelOf;
    /// The pictures that cover the screen and may run beyond its edges, such as backgrounds.
    std::function<bool(const platform::DisplayObject&)> mayRunPast;
    /// Where an object that points at something, such as the tutorial's arrow, points, in the
    /// coordinates of the tree's topmost object; nothing for any other object.
    std::function<std::optional<platform::Rect>(const platform::DisplayObject&)> pointsAt;
    /// The pictures that show the player something to read besides the texts, such as a seat's
    /// plate: an arrow may lie over neither.
    std::function<bool(const platform::DisplayObject&)> isLandmark;
    std::function<bool(const platform::DisplayObject&)> isCard;
    std::function<bool(const platform::DisplayObject&)> isFaceDown;
    /// The cards of the player's hand, from the lowest up.
    std::vector<const platform::DisplayObject*> hand;
};

/// The corner of a card that a fanned hand must leave readable, as a share of its box: the rank
/// and the suit beneath it.
inline constexpr platform::Rect CARD_INDEX{0.03, 0.03, 0.28, 0.40};

/// Points spread evenly over the box, `perSide` across by `perSide` down, each in the middle of
/// its share of the box.
[[nodiscard]] std::vector<platform::Point> samplePoints(const platform::Rect& box, int perSide);

/// Whether some of those points of the box lie in no part of the shade.
[[nodiscard]] bool showsThrough(const platform::Rect& box, const std::vector<platform::Rect>& shade,
                                int perSide);

/// Within a layer, whatever is drawn later lies over what came before. A layer that lies over
/// others may cover what they show through it: all of them without a shade, or through a hole in
/// its shade; but nothing under the shade, nor anything beneath a hiding layer. An arrow, drawn to
/// be seen over any shade, lies over no text or landmark in sight, but what it points at and the
/// panel that that stands on.
[[nodiscard]] std::vector<LayoutFault> checkLayout(const platform::Sprite& root,
                                                   const LayoutRules& rules);

} // namespace belote
