// Synchronous events between objects that do not know one another.
#pragma once

#include "platform/core/Signal.h"

#include <map>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace platform {

/// A kind of event: its name and the types of the data it carries. Declared as a constant:
/// `static constexpr EventType<PopupType> OPEN{"open"};`
template <class... Data>
struct EventType {
    std::string_view name;
};

class EventBus {
public:
    template <class... Data>
    Handle on(EventType<Data...> type, typename Signal<const Data&...>::Listener listener) {
        return signalOf(type).connect(std::move(listener));
    }

    /// Every listener of the type has run when this returns.
    template <class... Data>
    void dispatch(EventType<Data...> type, const std::type_identity_t<Data>&... data) {
        signalOf(type).emit(data...);
    }

private:
    template <class... Data>
    Signal<const Data&...>& signalOf(EventType<Data...> type) {
        using TypedSignal = Signal<const Data&...>;
        auto& signal = _signals[{type.name, typeid(TypedSignal)}];
        if (!signal) {
            signal = std::make_shared<TypedSignal>();
        }
        return *static_cast<TypedSignal*>(signal.get());
    }

    std::map<std::pair<std::string_view, std::type_index>, std::shared_ptr<void>> _signals;
};

} // namespace platform
