/*
 * Keeps a small record of the installation in the shared object store and reports it to the web
 * service until a reply confirms it. `registerAppStartup` loads or creates the record and sends a
 * form built from it. The reply arrives later in `onResponse`, and `endAttempt` writes the result
 * into the record, where the next start finds it. The run's single instance holds both the record
 * and the handle of the request.
 */
#include "services/InstallationAudit.h"

#include "model/Const.h"
#include "platform/core/Log.h"
#include "platform/runtime/Url.h"
#include "services/DeviceIdentifier.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace belote {
namespace {

using nlohmann::json;
using platform::Runtime;
using platform::log::trace;

constexpr std::string_view RECORD = "installInfo";
constexpr std::string_view REPORT_PATH = "/site/mobile/audit/installation/v3";
// 16 << 10 is 16384 bytes, or 16 KiB.
constexpr std::size_t MAX_REPLY_BYTES = 16 << 10;

double nowInMilliseconds() {
    return static_cast<double>(Runtime::current().wallTime().time_since_epoch().count());
}

} // namespace

InstallationAudit& InstallationAudit::instance() {
    return Runtime::single<InstallationAudit>();
}

void InstallationAudit::registerAppStartup(const std::string& appName) {
    const auto stored = read();
    // Without a usable record, this start counts as the installation: the date is now, nothing is
    // sent yet and the attempt number is 1. Writing it at once makes later starts measure from the
    // same date.
    _info = stored.value_or(InstallInfo{.installationDate = nowInMilliseconds()});
    if (!stored) {
        write();
    }
    const auto address = Const::webAddress(REPORT_PATH);
    // Leaving here does not touch the attempt number, since no attempt was made.
    if (_info.installDataSent || !address) {
        return;
    }
    const std::string form = buildForm(appName);
    _request = Runtime::current().devices.http->send(
        {.url = *address,
         .form = form,
         .maxBytes = MAX_REPLY_BYTES,
         .redirects = platform::Redirects::SAME_HOST},
        std::bind_front(&InstallationAudit::onResponse, this));
    trace("[InstallationAudit] tryToSendInstallationData: {}", form);
}

// `at` throws when a field is missing, and so does the conversion of a date or flag of the wrong
// type. Either way the record counts as absent, and the caller starts a new one.
std::optional<InstallationAudit::InstallInfo> InstallationAudit::read() const {
    const json record = _store.readObject(RECORD);
    try {
        return InstallInfo{record.at("installationDate"), record.at("installDataSent"),
                           static_cast<unsigned>(toInt(record.at("attemptNumber")))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void InstallationAudit::write() {
    _store.writeObject(RECORD, json{{"installationDate", _info.installationDate},
                                    {"installDataSent", _info.installDataSent},
                                    {"attemptNumber", _info.attemptNumber}});
}

std::string InstallationAudit::buildForm(const std::string& appName) const {
    // Adding 0.5 before the cut rounds to the nearest second: 1499 ms gives 1, and 1500 ms gives
    // 2.
    const double seconds = std::floor((nowInMilliseconds() - _info.installationDate) / 1000 + 0.5);
    platform::UrlFields fields;
    if (Runtime::current().options.capabilities.manufacturer.find("Android") != std::string::npos) {
        fields.emplace_back("deviceId", deviceIdentifier());
    }
    fields.emplace_back("secondsSinceInstallation", fmt::format("{:.0f}", seconds));
    fields.emplace_back("attemptNumber", std::to_string(_info.attemptNumber));
    fields.emplace_back("applicationName", appName);
    return platform::encodeForm(fields);
}

void InstallationAudit::onResponse(const platform::HttpResponse& response) {
    if (response.error) {
        trace("[InstallationAudit] onError: {} - {}", response.error->number, response.error->text);
        endAttempt(false);
        return;
    }
    trace("[InstallationAudit] onComplete: {}", platform::log::printable(response.body));
    // With `false` as the last argument, a body that is not JSON gives a discarded value instead
    // of an exception. The record then stays as it is.
    const json reply = json::parse(response.body, nullptr, false);
    if (!reply.is_discarded()) {
        // `contains` is false for JSON that is not an object, so the lookup after it runs only
        // where the key exists. Only the boolean `true` confirms; other values count as a failed
        // attempt.
        endAttempt(reply.contains("success") && reply["success"] == true);
    }
}

// The number goes up only on failure: after one failed attempt the next form carries 2. A
// confirmed attempt keeps its number.
void InstallationAudit::endAttempt(bool confirmed) {
    if (confirmed) {
        _info.installDataSent = true;
    } else {
        ++_info.attemptNumber;
    }
    write();
}

} // namespace belote
