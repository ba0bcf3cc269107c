#include "platform/desktop/CurlHttpClient.h"

#include "platform/desktop/Sdl.h"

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

/// libcurl's functions, looked up when the first request is sent. Linked in, libcurl and the TLS,
/// Kerberos and LDAP libraries under it would take 6 MB of a game that mostly never asks the
/// network for anything.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

/// Throws `sdl::Error` when libcurl is not installed. Once loaded it stays, as the TLS libraries
/// under it are not made to be unloaded.
Curl loadCurl() {
    void* library = SDL_LoadObject("libcurl.so.4");
    if (library == nullptr) {
        throw sdl::Error("Cannot load libcurl");
    }
    const auto find = [library]<class Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
        if (function == nullptr) {
            throw sdl::Error("Cannot use libcurl");
        }
    };
    Curl curl;
    find(curl.globalInit, "curl_global_init");
    find(curl.globalCleanup, "curl_global_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiWakeup, "curl_multi_wakeup");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    return curl;
}

/// A failure to load is tried again with the next request.
const Curl& curl() {
    static const Curl loaded = loadCurl();
    return loaded;
}

} // namespace

/// Used and destroyed on the game's thread. The network's thread only asks whether it is gone.
struct CurlHttpClient::Completion : Pending {
    std::function<void(HttpResponse)> done;

    /// Posts the response to the game's thread, where it is delivered unless cancelled meanwhile.
    static void answer(Mailbox& answers, std::weak_ptr<Completion> weak, HttpResponse response) {
        answers.post([weak = std::move(weak), response = std::move(response)]() mutable {
            if (const auto completion = lockActive(weak)) {
                completion->active = false;
                completion->done(std::move(response));
            }
        });
    }
};

/// One request on its way.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, std::weak_ptr<Completion> completion)
        : _multi(multi), _request(std::move(request)), _completion(std::move(completion)) {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, _request.followRedirects ? 1L : 0L);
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
        if (curl().multiAddHandle(_multi, _easy) != CURLM_OK) {
            _result = CURLE_FAILED_INIT;
        }
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl().multiRemoveHandle(_multi, _easy);
        curl().easyCleanup(_easy);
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
            Completion::answer(answers, _completion, takeResponse());
        }
        return _result || _completion.expired();
    }

private:
    void set(CURLoption option, auto value) { curl().easySetopt(_easy, option, value); }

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
            return {.error = HttpError{static_cast<int>(*_result), curl().easyStrerror(*_result)}};
        }
        long status = 0;
        curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.body = std::move(_body)};
        if (!isSuccess(status)) {
            response.error = {static_cast<int>(status), "HTTP status " + std::to_string(status)};
        }
        return response;
    }

    CURLM* _multi;
    CURL* _easy = curl().easyInit();
    HttpRequest _request;
    std::weak_ptr<Completion> _completion;
    std::string _body;
    std::optional<CURLcode> _result;
};

/// Runs all transfers on one thread, since even setting up TLS takes longer than a frame.
class CurlHttpClient::Network {
public:
    explicit Network(Mailbox& answers) : _answers(answers) {
        curl().globalInit(CURL_GLOBAL_DEFAULT);
        _multi = curl().multiInit();
        _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Network() {
        _thread.request_stop();
        curl().multiWakeup(_multi);
        _thread.join();
        curl().multiCleanup(_multi);
        curl().globalCleanup();
    }

    void start(HttpRequest request, std::weak_ptr<Completion> completion) {
        const std::scoped_lock lock(_mutex);
        _orders.emplace_back(std::move(request), std::move(completion));
        curl().multiWakeup(_multi);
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
            curl().multiPerform(_multi, &count);
            while (const CURLMsg* message = curl().multiInfoRead(_multi, &count)) {
                for (Transfer& transfer : transfers) {
                    transfer.notice(*message);
                }
            }
            transfers.remove_if([this](Transfer& transfer) { return transfer.settle(_answers); });
            curl().multiPoll(_multi, nullptr, 0, transfers.empty() ? INT_MAX : SWEEP_INTERVAL_MS,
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
    auto completion = std::make_shared<Completion>();
    completion->done = std::move(done);
    std::erase_if(_completions, [](const auto& weak) { return !lockActive(weak); });
    _completions.push_back(completion);
    try {
        if (!_network) {
            _network = std::make_unique<Network>(_answers);
        }
        _network->start(std::move(request), completion);
    } catch (const sdl::Error& failure) {
        Completion::answer(_answers, completion,
                           {.error = HttpError{CURLE_FAILED_INIT, failure.what()}});
    }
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
