/*
 * Holds the state of one run and makes it reachable through `current`, from the constructor to the
 * end of the destructor. Keys and window focus enter here and go out as signals, unless a live
 * capture takes or withholds them. The captures are weak pointers, so their handles decide how
 * long they last.
 */
#include "platform/runtime/Runtime.h"

#include "platform/core/Log.h"

#include <cassert>

namespace platform {
namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions runtimeOptions)
    : options(std::move(runtimeOptions)), random(options.seed) {
    assert(running == nullptr);
    running = this;
}

Runtime::~Runtime() {
    // The single objects go first, while `current` and the devices still work for their
    // destructors.
    _singles.clear();
    devices = {};
    running = nullptr;
}

Runtime& Runtime::current() {
    assert(running != nullptr);
    return *running;
}

WallTime Runtime::wallTime() const {
    return options.startTime + std::chrono::floor<std::chrono::milliseconds>(timers.now());
}

std::string Runtime::setting(std::string_view name) const {
    const auto found = options.settings.find(name);
    return found != options.settings.end() ? found->second : std::string();
}

void Runtime::require(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        log::error("{}", failure.what());
        // This overrides the 0 of an earlier `quit`, whereas a later `quit` keeps the 1.
        _exitStatus = 1;
    }
}

Handle Runtime::captureKeys(std::function<void(Key)> listener) {
    auto capture = std::make_shared<KeyCapture>();
    capture->listener = std::move(listener);
    _keyCaptures.push_back(capture);
    return Handle(std::move(capture));
}

void Runtime::pressKey(Key key) {
    std::erase_if(_keyCaptures, [](const auto& weak) { return !lockActive(weak); });
    // The newest live capture wins. Locking it keeps the listener alive while it runs, even if it
    // drops its own handle, as a closing `StandInDialog` does.
    const auto capture = _keyCaptures.empty() ? nullptr : _keyCaptures.back().lock();
    log::guarded([&] { capture ? capture->listener(key) : keyPressed.emit(key); });
}

Handle Runtime::captureFocus() {
    auto capture = std::make_shared<Pending>();
    _focusCapture = capture;
    return Handle(std::move(capture));
}

void Runtime::openLink(const std::string& url) {
    devices.system->openLink(url);
    linkOpened.emit();
}

void Runtime::setWindowFocus(bool focused) {
    if (!lockActive(_focusCapture)) {
        (focused ? activated : deactivated).emit();
    }
}

} // namespace platform
