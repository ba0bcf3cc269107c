// HTTP with libcurl, on a thread that starts with the first request.
#pragma once

#include "platform/desktop/Mailbox.h"
#include "platform/runtime/Devices.h"

#include <filesystem>

namespace platform {

class CurlHttpClient : public HttpClient {
public:
    /// `wake` is called, on another thread, whenever `poll` has something to do. An https host is
    /// trusted when one of the `authorities`, a file of certificates, vouches for it; without that
    /// file, when one of the system's does.
    explicit CurlHttpClient(
        std::function<void()> wake = [] {}, std::filesystem::path authorities = {});
    ~CurlHttpClient() override;

    Handle send(HttpRequest request, std::function<void(HttpResponse)> done) override;

    /// Completes the requests that have been answered or have failed.
    void poll() { _answers.deliver(); }

    /// Whether a request is neither completed nor cancelled.
    [[nodiscard]] bool busy() const;

    /// Blocks until every request is completed, those sent meanwhile too.
    void waitUntilIdle();

private:
    struct Completion;
    class Transfer;
    class Network;

    Mailbox _answers;
    std::filesystem::path _authorities;
    std::vector<std::weak_ptr<Completion>> _completions;
    std::unique_ptr<Network> _network;
};

} // namespace platform
