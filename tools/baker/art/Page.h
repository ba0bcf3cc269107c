// Pictures packed side by side into one page of an atlas.
#pragma once

#include "baker/art/Picture.h"

namespace belote {

struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Page {
    Picture picture;
    /// Where each of the packed pictures lies, in their order.
    std::vector<Region> regions;
};

/// Packs the pictures, their edges extruded, as tightly as it can. Throws when they need more than
/// the 2048 pixels a side that every GPU takes.
[[nodiscard]] Page packPage(const std::vector<Picture>& pictures);

} // namespace belote
