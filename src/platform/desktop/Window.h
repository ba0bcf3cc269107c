// The application's window, which shows the screen as large as fits, between black bars.
#pragma once

#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/Sdl.h"
#include "platform/runtime/Runtime.h"

namespace platform {

class Window {
public:
    /// Opens at that size, or smaller on a small desktop. Throws when there is no display.
    Window(const RuntimeOptions& options, Size wanted);

    /// The output pixels that the screen takes up.
    [[nodiscard]] SDL_Rect screenArea() const;

    /// The point of the screen under a place of the mouse; it lies outside for one on the bars.
    [[nodiscard]] Point toScreen(int x, int y) const;

    [[nodiscard]] Duration refreshInterval() const;

    /// Draws a frame of the size of `screenArea`, unless the window shows it already.
    void show(Frame frame);

    /// Has the next frame drawn, whatever it holds.
    void invalidate() { _shown.reset(); }

    void recoverFromLostContext();

private:
    Size _screen;
    sdl::Subsystem _video;
    sdl::Window _window;
    sdl::Renderer _renderer;
    FrameRenderer _frames;
    std::optional<Frame> _shown;
};

} // namespace platform
