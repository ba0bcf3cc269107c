// The fourteen response handlers, by the names of their responses.
#pragma once

#include "client/handlers/BaseHandler.h"

#include <map>

namespace belote {

class HandlerFactory {
public:
    /// Adds the handlers to the wiring, which owns them.
    explicit HandlerFactory(platform::Wiring& wiring) {
        addGameHandlers(wiring);
        addTurnHandlers(wiring);
    }

    /// Null for a name that no handler bears.
    [[nodiscard]] BaseHandler* handler(std::string_view handlerName) const {
        const auto found = _handlers.find(handlerName);
        return found != _handlers.end() ? found->second : nullptr;
    }

private:
    // Each is defined with the handlers that it adds, in GameHandlers.cpp and TurnHandlers.cpp.
    void addGameHandlers(platform::Wiring& wiring);
    void addTurnHandlers(platform::Wiring& wiring);

    template <class... Handlers>
    void add(platform::Wiring& wiring) {
        for (auto* added : {static_cast<BaseHandler*>(&wiring.add<Handlers>())...}) {
            _handlers.emplace(added->name(), added);
        }
    }

    std::map<std::string_view, BaseHandler*> _handlers;
};

} // namespace belote
