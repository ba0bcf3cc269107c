// Pictures of frames, drawn as the window draws them but without a display.
#pragma once

#include "platform/display/Frame.h"

#include <filesystem>

namespace platform {

/// Uses OpenGL where the machine has it, else SDL's software renderer. Starting either takes a
/// while, which is put off until the first picture; textures are kept from one to the next.
class Screenshotter {
public:
    Screenshotter();
    ~Screenshotter();

    [[nodiscard]] Bitmap render(const Frame& frame);

private:
    class Canvas;

    std::unique_ptr<Canvas> _canvas;
};

/// Throws when the file cannot be written.
void savePng(const Bitmap& picture, const std::filesystem::path& file);

} // namespace platform
