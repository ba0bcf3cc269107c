// Turns what display objects draw into a frame of few batches.
#pragma once

#include "platform/display/Frame.h"

namespace platform {

/// Top left, top right, bottom right, bottom left.
using CornerColors = std::array<Color, 4>;

/// Whether a quad's edges are moved onto the pixel grid: crisp and seamless, but uneven in motion.
enum class Snap { NO, YES };

class Painter {
public:
    struct State {
        /// From the coordinates of the object being drawn to output pixels.
        Matrix transform;
        double alpha = 1;
        Rect clip;
    };

    Painter(int width, int height);

    /// Keeps what follows inside the area, until `state` is put back.
    void clipTo(const Rect& area);

    void fill(const Rect& area, const CornerColors& colors);
    void fill(const Rect& area, Color color) { fill(area, {color, color, color, color}); }

    /// Draws the page's pixels of `region` into `area`.
    void draw(const std::shared_ptr<TexturePage>& page, const Rect& region, const Rect& area,
              Color tint, Snap snap);

    /// Whether any of the area would show.
    [[nodiscard]] bool isVisible(const Rect& area) const;

    [[nodiscard]] Frame finish() && { return std::move(_frame); }

    State state;

private:
    void addQuad(const std::shared_ptr<TexturePage>& page, const Rect& uv, const Rect& area,
                 const CornerColors& colors, Snap snap);
    Batch& batchFor(const std::shared_ptr<TexturePage>& page, const Rect& box);

    Frame _frame;
    /// For each batch, boxes that together cover its quads.
    std::vector<std::vector<Rect>> _covered;
};

} // namespace platform
