// One event of one object, with its listeners.
#pragma once

#include "platform/core/Handle.h"

#include <functional>
#include <vector>

namespace platform {

/// Listeners run in the order of connection. While they run they may connect and cancel
/// listeners, emit again or destroy the signal: a cancelled listener is not called any more, and a
/// new one waits for the next emission.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    Handle connect(Listener listener) {
        std::erase_if(_slots, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        _slots.push_back(slot);
        return Handle(std::move(slot));
    }

    void emit(Args... args) const {
        const auto snapshot = _slots;
        for (const auto& weak : snapshot) {
            if (const auto slot = lockActive(weak)) {
                slot->listener(args...);
            }
        }
    }

    void disconnectAll() {
        for (const auto& weak : std::exchange(_slots, {})) {
            if (const auto slot = weak.lock()) {
                slot->active = false;
            }
        }
    }

    [[nodiscard]] bool hasListeners() const {
        for (const auto& weak : _slots) {
            if (lockActive(weak)) {
                return true;
            }
        }
        return false;
    }

private:
    struct Slot : Pending {
        Listener listener;
    };

    std::vector<std::weak_ptr<Slot>> _slots;
};

} // namespace platform
