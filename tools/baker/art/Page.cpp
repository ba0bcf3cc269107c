/*
 * Finds the smallest page that holds a list of pictures and copies them into it. packPage takes
 * the positions from smallestLayout, which has layOut run the rectangle packer at one width limit
 * after another. Cells, regions and pictures are tied together by index, so their order must stay
 * the same throughout.
 */
#include "baker/art/Page.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace belote {

namespace {

constexpr int LARGEST_SIDE = 2048;
constexpr int WIDTH_STEP = 8;
constexpr int MARGIN = 2;

struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    [[nodiscard]] int area() const { return width * height; }
};

std::optional<Layout> layOut(const std::vector<Picture>& pictures, int widthLimit) {
    Layout layout;
    for (const Picture& picture : pictures) {
        layout.cells.push_back(
            {.w = picture.width() + 2 * MARGIN, .h = picture.height() + 2 * MARGIN});
    }
    stbrp_context context;
    // One node for each pixel of width lets the packer work with exact widths.
    std::vector<stbrp_node> nodes(widthLimit);
    stbrp_init_target(&context, widthLimit, LARGEST_SIDE, nodes.data(), widthLimit);
    if (!stbrp_pack_rects(&context, layout.cells.data(), static_cast<int>(layout.cells.size()))) {
        return std::nullopt;
    }
    // The page shrinks to what the cells cover, which can be less than the limit.
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

Layout smallestLayout(const std::vector<Picture>& pictures) {
    std::optional<Layout> best;
    // Tries 2048, 2040 and so on down to 8. A limit that fails is skipped, and a tie in area keeps
    // the wider limit, tried first.
    for (int widthLimit = LARGEST_SIDE; widthLimit > 0; widthLimit -= WIDTH_STEP) {
        auto layout = layOut(pictures, widthLimit);
        if (layout && (!best || layout->area() < best->area())) {
            best = std::move(layout);
        }
    }
    if (!best) {
        throw std::runtime_error("the textures do not fit on one page: split their group");
    }
    return *best;
}

} // namespace

Page packPage(const std::vector<Picture>& pictures) {
    const Layout layout = smallestLayout(pictures);
    Page page{Picture(layout.width, layout.height)};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A picture 60 wide has a cell of 64: its region starts 2 pixels in, and paste fills the 2
        // on each side with repeated edges.
        const Region& region =
            page.regions.emplace_back(Region{layout.cells[i].x + MARGIN, layout.cells[i].y + MARGIN,
                                             pictures[i].width(), pictures[i].height()});
        page.picture.paste(pictures[i], region.x, region.y, MARGIN);
    }
    return page;
}

} // namespace belote
