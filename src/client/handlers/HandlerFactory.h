// The fourteen response handlers, by the names of their responses.
#pragma once

#include "client/handlers/BaseHandler.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace belote {

class HandlerFactory {
public:
    /// Adds the handlers to the wiring, which owns them.
    explicit HandlerFactory(platform::Wiring& wiring) : HANDLERS(addHandlers(wiring)) {
        for (BaseHandler* handler : HANDLERS) {
            _handlers.emplace(handler->name(), handler);
        }
    }

    /// Null for a name that no handler bears.
    [[nodiscard]] BaseHandler* handler(std::string_view handlerName) const {
        const auto found = _handlers.find(handlerName);
        return found != _handlers.end() ? found->second : nullptr;
    }

    /// The only handlers of the run, one of each.
    const std::vector<BaseHandler*> HANDLERS;

private:
    using Handlers = std::vector<BaseHandler*>;

    static Handlers addHandlers(platform::Wiring& wiring) {
        Handlers handlers = addGameHandlers(wiring);
        std::ranges::copy(addTurnHandlers(wiring), std::back_inserter(handlers));
        return handlers;
    }

    // Each is defined with the handlers that it adds, in GameHandlers.cpp and TurnHandlers.cpp.
    static Handlers addGameHandlers(platform::Wiring& wiring);
    static Handlers addTurnHandlers(platform::Wiring& wiring);

    template <class... Handler>
    static Handlers add(platform::Wiring& wiring) {
        return {static_cast<BaseHandler*>(&wiring.add<Handler>())...};
    }

    std::map<std::string_view, BaseHandler*> _handlers;
};

} // namespace belote
