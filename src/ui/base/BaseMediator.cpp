#include "ui/base/BaseMediator.h"

#include "media/SoundHelper.h"

#include <algorithm>

namespace belote {

bool EventMap::contains(const void* signal, std::type_index handler) const {
    // An entry that is no longer active was for a dead signal, whose address may be in use again.
    return std::ranges::any_of(_entries, [&](const Entry& entry) {
        return entry.signal == signal && entry.handler == handler && entry.connection.active();
    });
}

void BaseMediator::wire(platform::Wiring& wiring) {
    wiring.inject(_dispatcher, _sound);
}

void BaseMediator::playClick() const {
    _sound->playSound(SoundHelper::BUTTONS_CLICKS);
}

void BaseMediator::handleClaimedKey(platform::Wiring& wiring, ScreenNavigationEvent::KeyPress key,
                                    std::function<void()> action) {
    wiring.handle(key, [this, action = std::move(action)](const KeyOverride& press) {
        if (press.who == this) {
            action();
        }
    });
}

} // namespace belote
