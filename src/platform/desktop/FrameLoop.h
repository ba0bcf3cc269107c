// The real frame loop: it runs the display in a window, on real time, and sleeps whenever it can.
#pragma once

#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/EventWaiter.h"
#include "platform/desktop/ThreadWorker.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Runtime.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace platform {

class Window;
enum class TouchPhase;

/// Made before the runtime and destroyed after it.
class FrameLoop {
public:
    /// Opens the window, at that size if the desktop allows. Throws when there is no display.
    FrameLoop(const RuntimeOptions& options, Size windowSize);
    ~FrameLoop();

    /// All the devices of a desktop. Those that work on other threads complete in this loop.
    [[nodiscard]] Devices makeDevices() const;

    /// Runs until the runtime has an exit status, and gives it.
    [[nodiscard]] int run();

private:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] Clock::time_point nextTurn() const;
    void advanceClocks(Clock::time_point planned);
    void handleEvents();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_KeyboardEvent& event);
    void touch(TouchPhase phase, int x, int y, std::uint32_t timestamp);
    [[nodiscard]] Duration timeOf(std::uint32_t timestamp) const;
    void paint();

    std::unique_ptr<Window> _window;
    EventWaiter _waiter;
    std::shared_ptr<ThreadWorker> _worker;
    std::shared_ptr<CurlHttpClient> _http;

    /// The moment up to which the runtime's clocks have been advanced.
    Clock::time_point _clockTime;
    /// No frame is painted before this moment; one that is owed waits for it.
    Clock::time_point _nextPaint;
    /// SDL's count of milliseconds at that moment.
    std::uint32_t _clockTicks = 0;
    bool _paintOwed = true;
};

} // namespace platform
