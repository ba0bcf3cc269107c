#include "platform/desktop/EventWaiter.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>
#include <string_view>

namespace platform {
namespace {

/// Posting to a semaphore is one of the few things that a signal handler may do.
sem_t interruptions;

// The handler is good for one signal, so that a second one ends a game that no longer responds.
void handleSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
}

bool hasWindows(std::string_view driver) {
    return driver == "x11" || driver == "wayland";
}

} // namespace

EventWaiter::EventWaiter() : _driverCanWait(hasWindows(SDL_GetCurrentVideoDriver())) {
    sem_init(&interruptions, 0, 0);
    handleSignals([](int) { sem_post(&interruptions); });
    _signalWatcher = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (sem_wait(&interruptions) == 0 && !stop.stop_requested()) {
                push(SDL_QUIT);
            }
        }
    });
}

EventWaiter::~EventWaiter() {
    handleSignals(SIG_DFL);
    _signalWatcher.request_stop();
    sem_post(&interruptions);
}

void EventWaiter::wait(std::chrono::milliseconds limit) {
    if (_driverCanWait) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
    } else {
        _pushes.waitFor(limit);
    }
    _pushes.deliver();
}

void EventWaiter::wake() {
    push(SDL_USEREVENT);
}

void EventWaiter::push(std::uint32_t eventType) {
    SDL_Event event{.type = eventType};
    SDL_PushEvent(&event);
    _pushes.post([] {});
}

} // namespace platform
