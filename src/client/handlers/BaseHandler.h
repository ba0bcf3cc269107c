// The base of the response handlers: each applies one kind of response to the models, tells the
// screens, and then releases the command queue.
#pragma once

#include "platform/core/Scheduler.h"
#include "platform/wiring/Wiring.h"
#include "protocol/Commands.h"

namespace belote {

class BaseHandler : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) final;

    [[nodiscard]] virtual std::string_view name() const = 0;

    /// Applies the response and releases the queue exactly once, also after an error, which is
    /// logged.
    void processResponse(const protocol::ResponseFrame& frame);

    /// Drops the release of the last response, whether it is scheduled or that response still runs.
    void cancelRelease();

protected:
    using Envelope = protocol::BeloteCommandDescriptor;
    /// How long a response holds the queue, for the player to take it in.
    using Pause = platform::Duration;

    static constexpr Pause AT_ONCE{};

    virtual void injectModels(platform::Wiring& /*wiring*/) {}

    /// A response of a game is skipped while no game screens exist to show it.
    [[nodiscard]] virtual bool needsGameScreens() const { return true; }

    [[nodiscard]] virtual Pause onDone(const Envelope& envelope) = 0;

    [[nodiscard]] platform::EventBus& bus() const { return *_dispatcher; }

private:
    [[nodiscard]] Pause apply(const protocol::ResponseFrame& frame);
    void callDelayedCommandFinished(Pause pause);

    platform::EventBus* _dispatcher = nullptr;
    platform::Handle _timer;
    /// Changes with every cancellation, which is how a response under way learns of one.
    unsigned _epoch = 0;
};

} // namespace belote
