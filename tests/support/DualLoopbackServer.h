// A real server on the loopback interface that speaks http and https on one port, as a host may
// that has moved to https, for as long as it lives. Its certificate is made as it starts.
#pragma once

#include "platform/runtime/Files.h"
#include "support/LoopbackServer.h"

#include <filesystem>
#include <list>

class DualLoopbackServer {
public:
    /// The routes answer on both sides; `httplib::Request::ssl` tells them apart.
    explicit DualLoopbackServer(const std::function<void(httplib::Server&)>& addRoutes);
    DualLoopbackServer(const DualLoopbackServer&) = delete;
    DualLoopbackServer& operator=(const DualLoopbackServer&) = delete;
    ~DualLoopbackServer();

    [[nodiscard]] std::string url(const std::string& path) const;
    [[nodiscard]] std::string secureUrl(const std::string& path) const;

    /// A file of the one authority that vouches for the https side, for a client to trust.
    [[nodiscard]] const std::filesystem::path& authority() const { return _authority; }

private:
    /// Closes its file when it goes.
    class Descriptor {
    public:
        explicit Descriptor(int number) : _number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        [[nodiscard]] int number() const { return _number; }

    private:
        int _number;
    };

    void acceptAll();
    /// Passes a connection on to the side that speaks what it begins with, and the answer back.
    void relay(const Descriptor& client) const;
    /// Whether `descriptor` has something to read, or is closed, before the server stops.
    [[nodiscard]] bool readable(int descriptor) const;

    platform::TemporaryFolder _folder;
    std::filesystem::path _authority;
    LoopbackServer _plain;
    LoopbackServer _secure;
    Descriptor _listener;
    Descriptor _stopped;
    int _port;
    std::list<std::jthread> _relays;
    std::jthread _accepting;
};
