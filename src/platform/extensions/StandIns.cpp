/*
 * Replaces native services with local ones that need no network. The analytics, device identifier
 * and push versions live here. A hit goes from a tracker's `send` through a visit to the
 * `describe` overload for its type, and ends as one log line. The identifier is drawn at random
 * and kept in a local store, and the push token is granted through a timer. None of this is
 * reachable until `installStandIns` has put the objects in the registry.
 */
#include "platform/extensions/StandIns.h"

#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"
#include "platform/extensions/standins/AdStandIn.h"
#include "platform/extensions/standins/RatePromptStandIn.h"
#include "platform/extensions/standins/SocialStandIn.h"
#include "platform/runtime/LocalStore.h"

namespace platform {
namespace {

// The leading space belongs to the field, so an absent value leaves no gap: a value of 3 without a
// label adds just " value=3" to the line.
template <class T>
std::string optionalField(std::string_view name, const std::optional<T>& value) {
    return value ? fmt::format(" {}={}", name, *value) : std::string();
}

std::string describe(const ScreenViewHit& hit) {
    return fmt::format(R"(screen "{}")", hit.screen);
}

std::string describe(const EventHit& hit) {
    return fmt::format(R"(event "{}" "{}"{}{})", hit.category, hit.action,
                       optionalField("value", hit.value), optionalField("label", hit.label));
}

std::string describe(const TimingHit& hit) {
    return fmt::format(R"(timing "{}" {}{}{})", hit.category, hit.time,
                       optionalField("name", hit.name), optionalField("label", hit.label));
}

std::string describe(const TransactionHit& hit) {
    const auto& product = hit.product;
    return fmt::format(R"(transaction {} "{}" total={}: {} x {} "{}" in "{}" at {})", hit.id,
                       hit.affiliation, hit.total, product.quantity, product.code, product.name,
                       product.category, product.price);
}

std::string describe(const ExceptionHit& hit) {
    return fmt::format(R"(exception "{}" critical={})", hit.description, hit.critical);
}

class LoggingTracker : public AnalyticsTracker {
public:
    void setApplication(const std::string& name, const std::string& version) override {
        log::trace("[Analytics] application {} {}", name, version);
    }

    void send(const AnalyticsHit& hit) override {
        // Overload resolution picks the text for the type held, so a type added to `AnalyticsHit`
        // does not compile until it has its own `describe`.
        log::trace("[Analytics] {}", std::visit([](auto& kind) { return describe(kind); }, hit));
    }
};

class AnalyticsStandIn : public AnalyticsExtension {
public:
    std::unique_ptr<AnalyticsTracker> tracker(const std::string& /*trackingId*/) override {
        // The tracking id is dropped, so hits of different trackers look alike in the log.
        return std::make_unique<LoggingTracker>();
    }

    [[nodiscard]] bool dispatchesManually() const override { return false; }
};

/// A random identifier for each salt, drawn once and then kept in a store.
class DeviceIdStandIn : public DeviceIdExtension {
public:
    std::string identifier(std::string_view salt) override {
        LocalStore store("stand-in.device");
        const std::string key = "identifier" + std::string(salt);
        // Drawn only if the store has nothing for this salt; each salt has its own key, so one
        // never changes the answer for another.
        if (!store.get(key)) {
            store.set(key, draw());
            store.flush();
        }
        return std::string(*store.get(key));
    }

private:
    static std::string draw() {
        constexpr int DIGITS = 32;
        std::string digits;
        for (int count = 0; count < DIGITS; ++count) {
            // Each draw becomes one lower-case hex digit, 11 giving "b", so the result is always
            // 32 characters long.
            digits += fmt::format("{:x}", Runtime::current().random.below(16));
        }
        return digits;
    }
};

class PushStandIn : public PushExtension {
public:
    [[nodiscard]] bool isPushSupported() const override { return true; }
    void deviceReady() override { log::trace("[Push] device ready"); }
    void clearLocalNotifications() override { log::trace("[Push] local notifications cleared"); }

    void registerForPush() override {
        log::trace("[Push] registered");
        // The zero delay lets this call return before the token is emitted, which keeps the signal
        // between frames.
        _grant = Runtime::current().timers.after(Duration::zero(),
                                                 [this] { tokenGranted.emit("stand-in-token"); });
    }

private:
    Handle _grant;
};

} // namespace

void installStandIns() {
    // The whole registry is assigned, so a slot filled earlier is overwritten; a real service must
    // be put in after this call.
    Extensions::current() = {
        .ads = std::make_shared<AdStandIn>(),
        .analytics = std::make_shared<AnalyticsStandIn>(),
        .deviceId = std::make_shared<DeviceIdStandIn>(),
        .push = std::make_shared<PushStandIn>(),
        .ratePrompt = std::make_shared<RatePromptStandIn>(),
        .social = std::make_shared<SocialStandIn>(),
    };
}

} // namespace platform
