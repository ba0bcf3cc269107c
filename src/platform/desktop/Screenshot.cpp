/*
 * Draws frames without a display and writes bitmaps as PNG files. The first `render` builds a
 * `Canvas`, which starts SDL's video and a renderer, and later ones reuse it. Each frame is drawn
 * into a texture made for it and read back into a bitmap. Failures of SDL are thrown as
 * `sdl::Error`.
 */
#include "platform/desktop/Screenshot.h"

#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/Sdl.h"

#include <SDL_image.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

/// While one lives, what this thread allocates is no leak: Mesa never frees some of its memory.
#ifdef __SANITIZE_ADDRESS__
using DriverCalls = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] DriverCalls {};
#endif

sdl::Subsystem startOffscreenVideo() {
    // Set before the subsystem starts, which is when SDL picks its driver; the override also beats
    // the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl::Subsystem(SDL_INIT_VIDEO);
}

} // namespace

/// Frames are drawn into a texture of their size, so the window only lends its context.
class Screenshotter::Canvas {
public:
    Bitmap render(const Frame& frame) {
        const sdl::Texture target(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                    SDL_TEXTUREACCESS_TARGET, frame.width,
                                                    frame.height));
        if (!target || SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) {
            throw sdl::Error("Cannot draw off screen");
        }
        _frames.draw(frame);
        Bitmap picture(frame.width, frame.height);
        if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                 picture.pixels.data(),
                                 picture.width * Bitmap::BYTES_PER_PIXEL) != 0) {
            throw sdl::Error("Cannot read the picture");
        }
        return picture;
    }

private:
    sdl::Renderer createRenderer() {
        sdl::Renderer renderer(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!renderer) {
            // The fallback needs a surface to draw on, and one pixel will do because frames go to
            // a texture.
            renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
        }
        if (!renderer) {
            throw sdl::Error("Cannot draw off screen");
        }
        return renderer;
    }

    // The order matters: each member is built from those above it and destroyed before them, so
    // the renderer goes before its window, surface and pixel, and video stops last.
    sdl::Subsystem _video = startOffscreenVideo();
    sdl::Window _window{SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)};
    Bitmap _pixel{1, 1};
    sdl::Surface _surface = sdl::surfaceOn(_pixel);
    sdl::Renderer _renderer = createRenderer();
    FrameRenderer _frames{*_renderer};
};

Screenshotter::Screenshotter() = default;

Screenshotter::~Screenshotter() {
    const DriverCalls driverCalls;
    // Reset by hand while `driverCalls` lives; left to the member's own destruction, it would
    // happen after the guard had ended.
    _canvas.reset();
}

Bitmap Screenshotter::render(const Frame& frame) {
    const DriverCalls driverCalls;
    if (!_canvas) {
        _canvas = std::make_unique<Canvas>();
    }
    return _canvas->render(frame);
}

void savePng(const Bitmap& picture, const std::filesystem::path& file) {
    if (IMG_SavePNG(sdl::surfaceOn(picture).get(), file.c_str()) != 0) {
        throw sdl::Error("Cannot write " + file.string());
    }
}

} // namespace platform
