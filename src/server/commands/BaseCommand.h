// The base of the server's commands. Each changes the match, raises its response and then raises
// the next step. Outside the phases in which it has work, it does nothing.
#pragma once

#include "engine/Match.h"
#include "platform/wiring/Wiring.h"
#include "protocol/Commands.h"
#include "server/LocalServerEvent.h"

namespace belote {

class BaseCommand : public platform::Bean {
public:
    using Envelope = protocol::BeloteCommandDescriptor;

    void wire(platform::Wiring& wiring) override { wiring.inject(_match, _dispatcher); }

protected:
    [[nodiscard]] gameState::Match& match() const { return *_match; }

    void respond(std::string_view name, const Envelope& envelope) const {
        raise(LocalServerEvent::RESPONSE, LocalResponse{name, envelope});
    }

    /// A step returns only when the game has run on to the player's next decision.
    template <class... Data>
    void raise(platform::EventType<Data...> event, const Data&... data) const {
        _dispatcher->dispatch(event, data...);
    }

    /// Melds are declared in the first trick and shown in the second.
    [[nodiscard]] bool isDeclaringMelds() const;
    [[nodiscard]] bool isShowingMelds() const;

    /// Raises the turn notice of the seat to act, or the meld step that comes before it.
    void beginTurn() const;

private:
    gameState::Match* _match = nullptr;
    platform::EventBus* _dispatcher = nullptr;
};

} // namespace belote
