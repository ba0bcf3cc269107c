/*
 * Takes one response from its frame to the release of the queue. processResponse() lets apply()
 * decode and handle the frame, and callDelayedCommandFinished() then dispatches the release, at
 * once or from a timer. A cancellation in between changes the epoch, and the release is left out.
 */
#include "client/handlers/BaseHandler.h"

#include "model/GameConfig.h"
#include "model/GameEvents.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "protocol/Messages.h"

namespace belote {

void BaseHandler::wire(platform::Wiring& wiring) {
    wiring.inject(_dispatcher);
    injectModels(wiring);
}

void BaseHandler::processResponse(const protocol::ResponseFrame& frame) {
    const auto epoch = _epoch;
    const Pause pause = apply(frame);
    if (epoch == _epoch) {
        callDelayedCommandFinished(pause);
    }
}

void BaseHandler::cancelRelease() {
    _timer.cancel();
    ++_epoch;
}

BaseHandler::Pause BaseHandler::apply(const protocol::ResponseFrame& frame) {
    if (needsGameScreens() && GameConfig::CREATE_GAME) {
        return AT_ONCE;
    }
    try {
        return onDone(protocol::readFrame(frame));
    } catch (const std::exception& failure) {
        platform::log::error("The response \"{}\" failed: {}", name(), failure.what());
        return AT_ONCE;
    }
}

void BaseHandler::callDelayedCommandFinished(Pause pause) {
    const auto release = [this] { bus().dispatch(CommandQueueEvent::UNLOCK_QUEUE); };
    if (pause == AT_ONCE) {
        // The queue may start its next response inside this dispatch, even on this same handler,
        // so nothing that relies on the current response may follow it.
        release();
    } else {
        _timer = platform::Runtime::current().timers.after(pause, release);
    }
}

} // namespace belote
