// Tells the maker's web service of this installation: one attempt per start, until one is
// confirmed.
#pragma once

#include "model/SharedObjectStore.h"
#include "platform/runtime/Runtime.h"

namespace belote {

class InstallationAudit {
public:
    [[nodiscard]] static InstallationAudit& instance();

    void registerAppStartup(const std::string& appName);

private:
    friend class platform::Runtime;

    struct InstallInfo {
        /// Milliseconds since 1970.
        double installationDate = 0;
        bool installDataSent = false;
        unsigned attemptNumber = 1;
    };

    InstallationAudit() = default;

    [[nodiscard]] std::optional<InstallInfo> read() const;
    void write();
    [[nodiscard]] std::string buildForm(const std::string& appName) const;
    void onResponse(const platform::HttpResponse& response);
    void endAttempt(bool confirmed);

    SharedObjectStore _store{"audit"};
    InstallInfo _info;
    platform::Handle _request;
};

} // namespace belote
