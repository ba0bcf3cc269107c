#include "platform/desktop/CurlHttpClient.h"

#include "platform/desktop/Sdl.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <list>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

/// How long a cancelled transfer may linger while nothing happens on its connection.
constexpr int SWEEP_INTERVAL_MS = 1000;

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

/// Whether a redirect of that status has a POST posted again, as the rest do not.
bool keepsTheMethod(long status) {
    return status == 307 || status == 308;
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || keepsTheMethod(status);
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
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_free) free = nullptr;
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
    find(curl.url, "curl_url");
    find(curl.urlCleanup, "curl_url_cleanup");
    find(curl.urlSet, "curl_url_set");
    find(curl.urlGet, "curl_url_get");
    find(curl.free, "curl_free");
    return curl;
}

/// A failure to load is tried again with the next request.
const Curl& curl() {
    static const Curl loaded = loadCurl();
    return loaded;
}

/// Where an address leads: its scheme, host and port, in lower case.
struct Origin {
    bool operator==(const Origin&) const = default;

    std::string scheme;
    std::string host;
    std::string port;
};

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char byte) {
        return static_cast<char>(std::tolower(byte));
    });
    return text;
}

/// Nothing for an address that libcurl cannot read.
std::optional<Origin> originOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl().url(), curl().urlCleanup);
    if (!parts || curl().urlSet(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto part = [&parts](CURLUPart which) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl().urlGet(parts.get(), which, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
            return std::nullopt;
        }
        std::string found = lowerCase(text);
        curl().free(text);
        return found;
    };
    auto scheme = part(CURLUPART_SCHEME);
    auto host = part(CURLUPART_HOST);
    auto port = part(CURLUPART_PORT);
    if (!scheme || !host || !port) {
        return std::nullopt;
    }
    return Origin{std::move(*scheme), std::move(*host), std::move(*port)};
}

/// The same host, by the same scheme and port, or by https where it was http.
bool isWithinHost(const std::string& current, const std::string& redirected) {
    const auto from = originOf(current);
    const auto to = originOf(redirected);
    if (!from || !to || from->host != to->host) {
        return false;
    }
    const bool secured = from->scheme == "http" && to->scheme == "https" &&
                         (to->port == from->port || (from->port == "80" && to->port == "443"));
    return *from == *to || secured;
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
    Transfer(CURLM* multi, HttpRequest request, std::weak_ptr<Completion> completion,
             const std::filesystem::path& authorities)
        : _multi(multi), _request(std::move(request)), _completion(std::move(completion)),
          _url(_request.url), _deadline(Clock::now() + _request.timeout) {
        set(CURLOPT_URL, _url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        // libcurl would follow a redirect to any host; within the host they are followed here.
        set(CURLOPT_FOLLOWLOCATION, _request.redirects == Redirects::ANY_HOST ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, dropping a transfer waits for its name look-up to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (!authorities.empty()) {
            // Else libcurl would still trust those of the system's folder.
            set(CURLOPT_CAINFO, authorities.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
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
        if (_result == CURLE_OK && _request.redirects == Redirects::SAME_HOST) {
            followWithinHost();
        }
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

    /// Sends the request again where a redirect within the host points, in what remains of its
    /// time. A redirect elsewhere is left to be answered as an error of its status.
    void followWithinHost() {
        long status = 0;
        char* location = nullptr;
        curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        curl().easyGetinfo(_easy, CURLINFO_REDIRECT_URL, &location);
        // Weighed against the hop before, a chain that has reached https never goes back to http.
        if (!isRedirect(status) || location == nullptr || !isWithinHost(_url, location)) {
            return;
        }
        if (++_redirects > MAX_REDIRECTS) {
            _result = CURLE_TOO_MANY_REDIRECTS;
            return;
        }
        const std::optional<long> left = millisecondsLeft();
        if (!left) {
            _result = CURLE_OPERATION_TIMEDOUT;
            return;
        }
        _url = location;
        curl().multiRemoveHandle(_multi, _easy);
        set(CURLOPT_URL, _url.c_str());
        set(CURLOPT_TIMEOUT_MS, *left);
        if (!keepsTheMethod(status)) {
            set(CURLOPT_HTTPGET, 1L);
        }
        _body.clear();
        _result = curl().multiAddHandle(_multi, _easy) == CURLM_OK
                      ? std::nullopt
                      : std::optional(CURLE_FAILED_INIT);
    }

    /// The whole chain of redirects shares the one timeout; nothing once it is over.
    [[nodiscard]] std::optional<long> millisecondsLeft() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now());
        return left.count() > 0 ? std::optional(static_cast<long>(left.count())) : std::nullopt;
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
    /// Where the hop under way goes.
    std::string _url;
    Clock::time_point _deadline;
    std::string _body;
    std::optional<CURLcode> _result;
    long _redirects = 0;
};

/// Runs all transfers on one thread, since even setting up TLS takes longer than a frame.
class CurlHttpClient::Network {
public:
    Network(Mailbox& answers, std::filesystem::path authorities)
        : _answers(answers), _authorities(std::move(authorities)) {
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
                transfers.emplace_back(_multi, std::move(request), std::move(completion),
                                       _authorities);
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
    std::filesystem::path _authorities;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    Orders _orders;
    std::jthread _thread;
};

CurlHttpClient::CurlHttpClient(std::function<void()> wake, std::filesystem::path authorities)
    : _answers(std::move(wake)), _authorities(std::move(authorities)) {}

CurlHttpClient::~CurlHttpClient() = default;

Handle CurlHttpClient::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    auto completion = std::make_shared<Completion>();
    completion->done = std::move(done);
    std::erase_if(_completions, [](const auto& weak) { return !lockActive(weak); });
    _completions.push_back(completion);
    try {
        if (!_network) {
            _network = std::make_unique<Network>(_answers, _authorities);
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
