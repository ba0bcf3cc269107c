// Owns a pending callback (a listener, timer, tween or request) and cancels it on destruction.
#pragma once

#include <memory>
#include <utility>

namespace platform {

/// The state of one pending callback. Its handle is its only owner: the source that will call it
/// keeps a weak pointer, locked for the length of the call, so a callback may cancel itself.
struct Pending {
    virtual ~Pending() = default;

    /// Cleared by the handle when it cancels and by the source when it will call no more.
    bool active = true;
};

class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Pending> pending) : _pending(std::move(pending)) {}
    Handle(Handle&&) noexcept = default;
    ~Handle() { cancel(); }

    Handle& operator=(Handle&& other) noexcept {
        const Handle previous(std::exchange(_pending, std::move(other._pending)));
        return *this;
    }

    void cancel() {
        if (const auto pending = std::exchange(_pending, nullptr)) {
            pending->active = false;
        }
    }

    /// Whether the callback may still be called.
    [[nodiscard]] bool active() const { return _pending && _pending->active; }

private:
    std::shared_ptr<Pending> _pending;
};

/// The pending callback behind a source's weak pointer, unless it is over or cancelled.
template <class T>
[[nodiscard]] std::shared_ptr<T> lockActive(const std::weak_ptr<T>& weak) {
    auto pending = weak.lock();
    return pending && pending->active ? pending : nullptr;
}

} // namespace platform
