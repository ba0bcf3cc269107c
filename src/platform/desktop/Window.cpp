#include "platform/desktop/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Leaves room for the title bar.
constexpr double SHARE_OF_DESKTOP = 0.9;
constexpr int SMALLEST_WIDTH = 180;
constexpr int SMALLEST_HEIGHT = 240;
constexpr int USUAL_REFRESH_RATE = 60;

double scaleToFit(Size size, double width, double height) {
    return std::min(width / size.width, height / size.height);
}

int wholePixels(double length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

sdl::Subsystem startVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that gives the window its focus does nothing more. SDL drops it when the window
    // manager has given the focus first; the display, when the click came first.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL would end up on a driver that shows nothing, which is only of use when asked for.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    return sdl::Subsystem(SDL_INIT_VIDEO);
}

sdl::Window openWindow(const sdl::Subsystem& video, const std::string& title, Size wanted) {
    if (!video.isStarted()) {
        throw sdl::Error("No display to open a window on");
    }
    double scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min(scale, scaleToFit(wanted, desktop.w, desktop.h) * SHARE_OF_DESKTOP);
    }
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        sdl::Window window(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             wholePixels(wanted.width * scale), wholePixels(wanted.height * scale),
                             drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) {
            return window;
        }
    }
    throw sdl::Error("Cannot open a window");
}

sdl::Renderer createRenderer(SDL_Window* window) {
    sdl::Renderer renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw sdl::Error("Cannot draw in the window");
    }
    return renderer;
}

} // namespace

Window::Window(const RuntimeOptions& options, Size wanted)
    : _screen{static_cast<double>(options.capabilities.screenWidth),
              static_cast<double>(options.capabilities.screenHeight)},
      _video(startVideo()), _window(openWindow(_video, options.descriptor.name, wanted)),
      _renderer(createRenderer(_window.get())), _frames(*_renderer) {
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    if (const sdl::Surface icon{IMG_Load((options.applicationDir / "icon.png").c_str())}) {
        SDL_SetWindowIcon(_window.get(), icon.get());
    }
    // Nothing is ever typed, and an input method could take the Escape key for itself.
    SDL_StopTextInput();
}

SDL_Rect Window::screenArea() const {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &outputWidth, &outputHeight);
    const double scale = scaleToFit(_screen, outputWidth, outputHeight);
    const int width = wholePixels(_screen.width * scale);
    const int height = wholePixels(_screen.height * scale);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

// The mouse is measured in the window's units, which on a dense desktop are not output pixels.
Point Window::toScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const double scale = scaleToFit(_screen, width, height);
    return {_screen.width / 2 + (x - width / 2.0) / scale,
            _screen.height / 2 + (y - height / 2.0) / scale};
}

// Rates come rounded. Erring on the fast side leaves the pace to vertical sync where there is one.
Duration Window::refreshInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return fromSeconds(1.0 /
                       ((mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE) + 1));
}

void Window::show(Frame frame) {
    if (frame == _shown) {
        return;
    }
    const SDL_Rect area = screenArea();
    _frames.draw(frame, area.x, area.y);
    SDL_RenderPresent(_renderer.get());
    _shown = std::move(frame);
}

void Window::recoverFromLostContext() {
    _frames.dropTextures();
    invalidate();
}

} // namespace platform
