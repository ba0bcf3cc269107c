/*
 * Records each request by its path and answers it with the reply set for that path. The handlers
 * run on the server's threads while a test calls the public methods, so one mutex guards both
 * maps, and one condition variable announces new requests, new replies and the end.
 */
#include "services/WebService.h"

#include "support/LoopbackServer.h"

#include <condition_variable>
#include <utility>

struct WebService::Server {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back({request.method, request.target,
                                          request.get_header_value("Content-Type"), request.body});
        changed.notify_all();
        // Stores a 404 only where the path has no reply yet. References into a map survive
        // insertions, so a hanging request sees through this one what `answer` assigns later.
        const Reply& reply = replies.try_emplace(request.path, Reply{.status = 404}).first->second;
        changed.wait(lock, [&] { return stopping || !reply.hangs; });
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<Request>> requests;
    bool stopping = false;

    // Declared last and so destroyed first, while the mutex and the maps that its handlers use
    // still exist.
    LoopbackServer loopback{[this](httplib::Server& http) {
        const httplib::Server::Handler handler = std::bind_front(&Server::serve, this);
        http.Get(".*", handler).Post(".*", handler);
    }};
};

WebService::WebService() : _server(std::make_unique<Server>()) {}

WebService::~WebService() {
    // Wakes the hanging handlers, which would otherwise keep the server's threads from ending. The
    // lock is released before `_server` is destroyed.
    const std::scoped_lock lock(_server->mutex);
    _server->stopping = true;
    _server->changed.notify_all();
}

std::string WebService::url(const std::string& path) const {
    return _server->loopback.url(path);
}

void WebService::answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_server->mutex);
    _server->replies[path] = std::move(reply);
    _server->changed.notify_all();
}

std::vector<WebService::Request> WebService::takeRequests(const std::string& path) {
    const std::scoped_lock lock(_server->mutex);
    return std::exchange(_server->requests[path], {});
}

void WebService::awaitRequest(const std::string& path) {
    // A request that was recorded earlier and not yet taken ends the wait at once.
    std::unique_lock lock(_server->mutex);
    if (!_server->changed.wait_for(lock, std::chrono::seconds(30),
                                   [&] { return !_server->requests[path].empty(); })) {
        throw std::runtime_error("No request came for " + path);
    }
}
