// The maker's web service, played by a real HTTP server on loopback.
#pragma once

#include <memory>
#include <string>
#include <vector>

class WebService {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Says nothing until the path is given another reply.
        bool hangs = false;
        /// Where a redirect, by the status, sends the request.
        std::string location;
    };

    struct Request {
        std::string method;
        /// The path with its query, as it was sent.
        std::string target;
        std::string contentType;
        std::string body;
    };

    WebService();
    ~WebService();

    /// An address and a port on which nothing listens.
    [[nodiscard]] static std::string deadHost() { return "127.0.0.1:1"; }

    [[nodiscard]] std::string url(const std::string& path = "") const;

    /// A path that was given no reply answers 404.
    void answer(const std::string& path, Reply reply);

    /// The requests that came for the path since the last call.
    [[nodiscard]] std::vector<Request> takeRequests(const std::string& path);

    /// Blocks until there is a request for the path to take.
    void awaitRequest(const std::string& path);

private:
    struct Server;

    std::unique_ptr<Server> _server;
};
