// The base of every mediator: the shared bus, and the listeners on the controls of its view.
#pragma once

#include "model/NavigationEvents.h"
#include "platform/wiring/Wiring.h"

namespace belote {

class SoundHelper;

/// Listeners that are dropped together. Each lambda expression counts as one handler.
class EventMap {
public:
    /// Does nothing when the handler already listens to the signal.
    template <class... Args, class Handler>
    void add(platform::Signal<Args...>& signal, Handler handler) {
        if (!contains(&signal, typeid(Handler))) {
            _entries.push_back({&signal, typeid(Handler), signal.connect(std::move(handler))});
        }
    }

    template <class... Args>
    void remove(const platform::Signal<Args...>& signal) {
        std::erase_if(_entries, [&signal](const Entry& entry) { return entry.signal == &signal; });
    }

    void removeAll() { _entries.clear(); }

private:
    struct Entry {
        const void* signal;
        std::type_index handler;
        platform::Handle connection;
    };

    [[nodiscard]] bool contains(const void* signal, std::type_index handler) const;

    std::vector<Entry> _entries;
};

/// A mediator lives for the whole run and has a view only between its `viewAdded` and its
/// `viewRemoved`. A subclass's `wire` calls its base's first.
class BaseMediator : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    /// The sound with which a tap on a control begins.
    void playClick() const;

    /// Listens for taps on a control: the click sounds, then the action runs.
    template <class Action>
    void onTap(platform::Signal<>& tapped, Action action) {
        eventMap.add(tapped, [this, action] {
            playClick();
            action();
        });
    }

    /// Runs the action for those presses of a hardware key that go to this mediator's claim.
    void handleClaimedKey(platform::Wiring& wiring, ScreenNavigationEvent::KeyPress key,
                          std::function<void()> action);

    platform::EventBus* _dispatcher = nullptr;
    SoundHelper* _sound = nullptr;
    EventMap eventMap;
};

} // namespace belote
