/*
 * Registers the device with the push extension and logs what it reports. The single instance keeps
 * the listeners' handles for the run.
 */
#include "services/PushController.h"

#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"

#include <nlohmann/json.hpp>

namespace belote {
namespace {

using nlohmann::json;

void trace(std::string_view text) {
    platform::log::trace("\n TOKEN: {}", text);
}

/// The token is a secret: only its arrival is logged.
void onTokenGranted(const std::string& /*token*/) {
    trace("");
}

void onPermissionRefused(const std::string& message) {
    trace(message + ' ');
}

void onPushReceived(const platform::PushExtension::Parameters& parameters) {
    // `replace` swaps invalid UTF-8 for a substitute character, where the default would throw.
    trace(json(parameters).dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace

PushController& PushController::instance() {
    return platform::Runtime::single<PushController>();
}

void PushController::initialize() {
    const auto push = platform::Extensions::current().push;
    // The exchange stands first so that the flag is set even without push support; a later call
    // does not try again.
    if (std::exchange(_initialized, true) || !push || !push->isPushSupported()) {
        return;
    }
    // The listeners are connected before registration starts, so an early answer is not missed.
    _listeners.push_back(push->tokenGranted.connect(onTokenGranted));
    _listeners.push_back(push->permissionRefused.connect(onPermissionRefused));
    _listeners.push_back(push->pushReceived.connect(onPushReceived));
    push->deviceReady();
    push->registerForPush();
    push->clearLocalNotifications();
}

} // namespace belote
