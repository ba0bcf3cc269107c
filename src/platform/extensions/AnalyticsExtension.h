// The native side of analytics. Any of its calls may throw.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

struct ScreenViewHit {
    std::string screen;
};

struct EventHit {
    std::string category;
    std::string action;
    std::optional<int> value;
    std::optional<std::string> label;
};

struct TimingHit {
    std::string category;
    unsigned time = 0;
    std::optional<std::string> name;
    std::optional<std::string> label;
};

struct TransactionHit {
    struct Product {
        std::string code;
        std::string name;
        std::string category;
        double price = 0;
        int quantity = 0;
    };

    std::string id;
    std::string affiliation;
    double total = 0;
    Product product;
};

struct ExceptionHit {
    std::string description;
    bool critical = false;
};

using AnalyticsHit = std::variant<ScreenViewHit, EventHit, TimingHit, TransactionHit, ExceptionHit>;

class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    virtual void setApplication(const std::string& name, const std::string& version) = 0;

    /// Returns at once; when the hit leaves the device is the extension's matter.
    virtual void send(const AnalyticsHit& hit) = 0;
};

class AnalyticsExtension {
public:
    virtual ~AnalyticsExtension() = default;

    /// Never null.
    [[nodiscard]] virtual std::unique_ptr<AnalyticsTracker>
    tracker(const std::string& trackingId) = 0;
    [[nodiscard]] virtual bool dispatchesManually() const = 0;
};

} // namespace platform
