/*
 * Collects quads as vertices in output pixels, grouped into batches that share a page and a clip.
 * Each quad is placed by the current state, dropped if it misses the clip, and added to a batch
 * chosen so that overlapping quads keep their order. Callers change `state` between calls, and
 * `finish` gives the frame away at the end. The list of covered boxes runs parallel to the frame's
 * batches and must grow with it.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The order matches CornerColors, so one index picks a corner's place, texture point and colour.
std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y},
             {rect.right(), rect.y},
             {rect.right(), rect.bottom()},
             {rect.x, rect.bottom()}}};
}

std::array<std::uint8_t, 4> channelsOf(Color color, double alpha) {
    return {static_cast<std::uint8_t>(color >> 16U), static_cast<std::uint8_t>(color >> 8U),
            static_cast<std::uint8_t>(color),
            static_cast<std::uint8_t>(std::lround(std::min(alpha, 1.0) * 255))};
}

/// Neighbours, such as the glyphs of a line, share one box, which keeps the list short.
void cover(std::vector<Rect>& boxes, const Rect& box) {
    // Two 10 by 10 boxes with a gap of 5 between them merge, as 250 is within 300; with a gap of
    // 15 they stay apart, as 350 is not. A merged box may claim bare ground, which can cost a
    // batch but cannot upset the order.
    constexpr double MAX_GROWTH = 1.5;
    if (!boxes.empty()) {
        const Rect& last = boxes.back();
        const Rect both = last.united(box);
        const double apart = last.width * last.height + box.width * box.height;
        if (both.width * both.height <= apart * MAX_GROWTH) {
            boxes.back() = both;
            return;
        }
    }
    boxes.push_back(box);
}

} // namespace

Painter::Painter(int width, int height)
    : state{.clip = Rect::ofPixels(0, 0, width, height)}, _frame{width, height} {}

void Painter::clipTo(const Rect& area) {
    // The edges are rounded, not the width: 0.4 to 10.6 becomes 0 to 11. Intersecting means that a
    // nested clip can only narrow the one around it.
    const Rect box = state.transform.apply(area);
    const double left = std::round(box.x);
    const double top = std::round(box.y);
    state.clip = state.clip.intersected(
        {left, top, std::round(box.right()) - left, std::round(box.bottom()) - top});
}

void Painter::fill(const Rect& area, const CornerColors& colors) {
    // A null page stands for plain colour, so fills share batches among themselves.
    addQuad(nullptr, {}, area, colors, Snap::YES);
}

void Painter::draw(const std::shared_ptr<TexturePage>& page, const Rect& region, const Rect& area,
                   Color tint, Snap snap) {
    const Matrix toUnit{.a = 1.0 / page->width(), .d = 1.0 / page->height()};
    addQuad(page, toUnit.apply(region), area, {tint, tint, tint, tint}, snap);
}

bool Painter::isVisible(const Rect& area) const {
    return !state.transform.apply(area).intersected(state.clip).isEmpty();
}

void Painter::addQuad(const std::shared_ptr<TexturePage>& page, const Rect& uv, const Rect& area,
                      const CornerColors& colors, Snap snap) {
    // The box serves for the visibility and overlap tests only. The vertices stay uncut, and the
    // batch carries the clip.
    const Rect box = state.transform.apply(area).intersected(state.clip);
    if (box.isEmpty()) {
        return;
    }
    // Under a rotation or skew, rounding each corner by itself would bend the quad, so it is left
    // alone.
    const bool snapped = snap == Snap::YES && state.transform.keepsAxes();
    const auto corners = cornersOf(area);
    const auto uvCorners = cornersOf(uv);
    std::vector<Vertex>& vertices = batchFor(page, box).vertices;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        Point point = state.transform.apply(corners[corner]);
        if (snapped) {
            // The nudge makes two quads that share an edge on a half pixel round it alike.
            constexpr double NUDGE = 1e-4;
            // Edges computed as 10.4999999 and 10.5 both land on 11.
            point = {std::round(point.x + NUDGE), std::round(point.y + NUDGE)};
        }
        vertices.push_back({static_cast<float>(point.x), static_cast<float>(point.y),
                            channelsOf(colors[corner], state.alpha),
                            static_cast<float>(uvCorners[corner].x),
                            static_cast<float>(uvCorners[corner].y)});
    }
}

// A quad may join an earlier batch of its page when it overlaps nothing drawn since then.
Batch& Painter::batchFor(const std::shared_ptr<TexturePage>& page, const Rect& box) {
    // The search runs from the newest batch backwards. A match is tested before overlap, since a
    // quad added at the end of its own batch still comes after that batch's others. Passing a
    // batch that overlaps the box would put the new quad beneath it, so the search stops there and
    // a new batch is begun.
    const auto overlaps = [&box](const Rect& other) { return other.intersects(box); };
    for (std::size_t index = _frame.batches.size(); index-- > 0;) {
        Batch& batch = _frame.batches[index];
        if (batch.page == page && batch.clip == state.clip) {
            cover(_covered[index], box);
            return batch;
        }
        if (std::ranges::any_of(_covered[index], overlaps)) {
            break;
        }
    }
    _covered.push_back({box});
    return _frame.batches.emplace_back(Batch{page, state.clip});
}

} // namespace platform
