// A real HTTP server on the loopback interface, for as long as it lives.
#pragma once

#include <httplib.h>

#include <thread>

class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes)
        : LoopbackServer(std::make_unique<httplib::Server>(), addRoutes) {}

    /// Serves by `server`, which may be an `httplib::SSLServer`.
    LoopbackServer(std::unique_ptr<httplib::Server> server,
                   const std::function<void(httplib::Server&)>& addRoutes)
        : _server(std::move(server)), _port(_server->bind_to_any_port("127.0.0.1")) {
        addRoutes(*_server);
        _server->set_keep_alive_max_count(1);
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        // Told to stop before it runs, the server would run for ever.
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() { _server->stop(); }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    [[nodiscard]] int port() const { return _port; }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::jthread _thread;
};
