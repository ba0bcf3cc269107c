#include "platform/desktop/FrameLoop.h"

#include "platform/core/Log.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/LitehtmlWebView.h"
#include "platform/desktop/SdlFontLoader.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/SdlSoundPlayer.h"
#include "platform/desktop/Window.h"
#include "platform/display/Display.h"
#include "platform/runtime/Pictures.h"

#include <algorithm>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// SDL holds off the screen saver of a plain X server only when it gets a turn now and then.
constexpr Duration LONGEST_SLEEP = 30s;

/// A turn that comes later than this has stalled, and the frame clock misses the rest.
constexpr Duration LONGEST_DELAY = 100ms;

} // namespace

FrameLoop::FrameLoop(const RuntimeOptions& options, Size windowSize)
    : _window(std::make_unique<Window>(options, windowSize)),
      _worker(std::make_shared<ThreadWorker>([this] { _waiter.wake(); })),
      _http(std::make_shared<CurlHttpClient>([this] { _waiter.wake(); })) {}

FrameLoop::~FrameLoop() = default;

Devices FrameLoop::makeDevices() const {
    return {.worker = _worker,
            .sound = std::make_shared<SdlSoundPlayer>(),
            .http = _http,
            .images = std::make_shared<SdlImageDecoder>(),
            .fonts = std::make_shared<SdlFontLoader>(),
            .webViews = std::make_shared<LitehtmlWebViewFactory>(),
            .system = std::make_shared<DesktopSystem>()};
}

int FrameLoop::run() {
    Runtime& runtime = Runtime::current();
    _clockTime = Clock::now();
    _clockTicks = SDL_GetTicks();
    // The first frame is a slow one: the quick steps of start-up should not queue up behind it.
    _nextPaint = _clockTime + _window->refreshInterval();
    while (!runtime.exitStatus()) {
        const Clock::time_point planned = nextTurn();
        _waiter.wait(
            std::max(std::chrono::ceil<std::chrono::milliseconds>(planned - Clock::now()), 0ms));
        advanceClocks(planned);
        handleEvents();
        _paintOwed = _clockTime < _nextPaint;
        if (!_paintOwed && !runtime.exitStatus()) {
            runtime.require([this] { paint(); });
        }
    }
    return *runtime.exitStatus();
}

FrameLoop::Clock::time_point FrameLoop::nextTurn() const {
    const Display& display = Display::current();
    const Clock::time_point call =
        _clockTime + std::min(display.untilNextCall().value_or(LONGEST_SLEEP), LONGEST_SLEEP);
    return _paintOwed || display.isAnimating() ? std::min(call, _nextPaint) : call;
}

// After a stall the animations go on from where they were; the timers and the date lose nothing.
void FrameLoop::advanceClocks(Clock::time_point planned) {
    const auto elapsed = std::chrono::floor<Duration>(Clock::now() - _clockTime);
    const auto expected = std::chrono::floor<Duration>(std::max(planned, _clockTime) - _clockTime);
    const Duration shown = std::min(elapsed, expected + LONGEST_DELAY);
    _clockTime += elapsed;
    _clockTicks = SDL_GetTicks();
    Runtime::current().timers.skip(elapsed - shown);
    Display::current().advance(shown);
}

void FrameLoop::handleEvents() {
    // What an event puts off until its work is over must not wait for the next event or frame.
    const auto settle = [&display = Display::current()] {
        if (display.untilNextCall() == Duration::zero()) {
            display.advance(Duration::zero());
        }
    };
    for (SDL_Event event; !Runtime::current().exitStatus() && SDL_PollEvent(&event) != 0;) {
        log::guarded([&] { handle(event); });
        settle();
    }
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Runtime::current().quit(); break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_KEYDOWN: handle(event.key); break;
    case SDL_RENDER_DEVICE_RESET: _window->recoverFromLostContext(); break;
    case SDL_MOUSEMOTION:
        touch(TouchPhase::MOVED, event.motion.x, event.motion.y, event.motion.timestamp);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            touch(event.button.state == SDL_PRESSED ? TouchPhase::BEGAN : TouchPhase::ENDED,
                  event.button.x, event.button.y, event.button.timestamp);
        }
        break;
    case SDL_MOUSEWHEEL:
        Display::current().wheel(_window->toScreen(event.wheel.mouseX, event.wheel.mouseY),
                                 -event.wheel.preciseY);
        break;
    case SDL_USEREVENT:
        _worker->poll();
        _http->poll();
        break;
    default: break;
    }
}

void FrameLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Display::current().setWindowFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _window->invalidate(); break;
    default: break;
    }
}

void FrameLoop::handle(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) {
        return;
    }
    switch (event.keysym.sym) {
    case SDLK_ESCAPE: Runtime::current().pressKey(Key::BACK); break;
    case SDLK_APPLICATION:
    case SDLK_MENU:
    case SDLK_F10: Runtime::current().pressKey(Key::MENU); break;
    default: break;
    }
}

void FrameLoop::touch(TouchPhase phase, int x, int y, std::uint32_t timestamp) {
    Display::current().touch(phase, _window->toScreen(x, y), timeOf(timestamp));
}

// The events are stamped in SDL's milliseconds, which run beside the runtime's timers.
Duration FrameLoop::timeOf(std::uint32_t timestamp) const {
    const auto sinceClockTime = static_cast<std::int32_t>(timestamp - _clockTicks);
    return Runtime::current().timers.now() + std::chrono::milliseconds(sinceClockTime);
}

// A picture that cannot be loaded ends the run; any other error only costs this frame.
void FrameLoop::paint() {
    _nextPaint = _clockTime + _window->refreshInterval();
    try {
        const SDL_Rect area = _window->screenArea();
        _window->show(Display::current().paint(area.w, area.h));
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& failure) {
        log::error("{}", failure.what());
    }
}

} // namespace platform
