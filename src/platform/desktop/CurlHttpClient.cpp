#include "platform/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <list>
#include <thread>

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

/// How long a cancelled transfer may linger while nothing happens on its connection.
constexpr int SWEEP_INTERVAL_MS = 1000;

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

} // namespace

/// Used and destroyed on the game's thread. The network's thread only asks whether it is gone.
struct CurlHttpClient::Completion : Pending {
    std::function<void(HttpResponse)> done;
};

/// One request on its way.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, std::weak_ptr<Completion> completion)
        : _multi(multi), _request(std::move(request)), _completion(std::move(completion)) {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, dropping a transfer waits for its name look-up to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (_request.form) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.form->size()));
            set(CURLOPT_POSTFIELDS, _request.form->data());
        }
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) {
            _result = CURLE_FAILED_INIT;
        }
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    void notice(const CURLMsg& message) {
        if (message.easy_handle == _easy && message.msg == CURLMSG_DONE) {
            const bool overflowed = message.data.result == CURLE_WRITE_ERROR;
            _result = overflowed ? CURLE_FILESIZE_EXCEEDED : message.data.result;
        }
    }

    /// Posts the response if there is one by now, and tells whether the transfer is over.
    bool settle(Mailbox& answers) {
        if (_result) {
            answers.post([weak = _completion, response = takeResponse()]() mutable {
                if (const auto completion = lockActive(weak)) {
                    completion->active = false;
                    completion->done(std::move(response));
                }
            });
        }
        return _result || _completion.expired();
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._body.size() + size > transfer._request.maxBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer._body.append(data, size);
        return size;
    }

    HttpResponse takeResponse() {
        if (*_result != CURLE_OK) {
            return {.error = HttpError{static_cast<int>(*_result), curl_easy_strerror(*_result)}};
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.body = std::move(_body)};
        if (!isSuccess(status)) {
            response.error = {static_cast<int>(status), "HTTP status " + std::to_string(status)};
        }
        return response;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    HttpRequest _request;
    std::weak_ptr<Completion> _completion;
    std::string _body;
    std::optional<CURLcode> _result;
};

/// Runs all transfers on one thread, since even setting up TLS takes longer than a frame.
class CurlHttpClient::Network {
public:
    explicit Network(Mailbox& answers) : _answers(answers) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Network() {
        _thread.request_stop();
        curl_multi_wakeup(_multi);
        _thread.join();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void start(HttpRequest request, std::weak_ptr<Completion> completion) {
        const std::scoped_lock lock(_mutex);
        _orders.emplace_back(std::move(request), std::move(completion));
        curl_multi_wakeup(_multi);
    }

private:
    using Orders = std::vector<std::pair<HttpRequest, std::weak_ptr<Completion>>>;

    Orders takeOrders() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_orders, {});
    }

    void run(const std::stop_token& stop) {
        std::list<Transfer> transfers;
        while (!stop.stop_requested()) {
            for (auto& [request, completion] : takeOrders()) {
                transfers.emplace_back(_multi, std::move(request), std::move(completion));
            }
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                for (Transfer& transfer : transfers) {
                    transfer.notice(*message);
                }
            }
            transfers.remove_if([this](Transfer& transfer) { return transfer.settle(_answers); });
            curl_multi_poll(_multi, nullptr, 0, transfers.empty() ? INT_MAX : SWEEP_INTERVAL_MS,
                            nullptr);
        }
    }

    Mailbox& _answers;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    Orders _orders;
    std::jthread _thread;
};

CurlHttpClient::CurlHttpClient(std::function<void()> wake) : _answers(std::move(wake)) {}

CurlHttpClient::~CurlHttpClient() = default;

Handle CurlHttpClient::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    if (!_network) {
        _network = std::make_unique<Network>(_answers);
    }
    auto completion = std::make_shared<Completion>();
    completion->done = std::move(done);
    std::erase_if(_completions, [](const auto& weak) { return !lockActive(weak); });
    _completions.push_back(completion);
    _network->start(std::move(request), completion);
    return Handle(std::move(completion));
}

bool CurlHttpClient::busy() const {
    return std::ranges::any_of(_completions,
                               [](const auto& weak) { return lockActive(weak) != nullptr; });
}

void CurlHttpClient::waitUntilIdle() {
    while (busy()) {
        _answers.wait();
        poll();
    }
}

} // namespace platform
