// One picture of the screen as a renderer draws it: batches of quads, in output pixels.
#pragma once

#include "platform/display/Texture.h"

#include <array>

namespace platform {

struct Vertex {
    float x = 0;
    float y = 0;
    /// Red, green, blue and alpha, by which the texture is multiplied.
    std::array<std::uint8_t, 4> color{};
    /// The place on the page, from 0 to 1.
    float u = 0;
    float v = 0;

    bool operator==(const Vertex&) const = default;
};

/// Quads drawn with one call, blended by straight alpha and filtered linearly.
struct Batch {
    /// None for plain colour.
    std::shared_ptr<TexturePage> page;
    /// In whole pixels.
    Rect clip;
    /// Four to a quad: top left, top right, bottom right, bottom left.
    std::vector<Vertex> vertices;

    bool operator==(const Batch&) const = default;
};

/// Drawn over black. Equal frames look the same, so the frame loop draws only those that differ.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Batch> batches;

    bool operator==(const Frame&) const = default;
};

} // namespace platform
