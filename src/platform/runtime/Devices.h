// What the runtime needs of the machine it runs on. `platform/desktop` implements these.
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Handle.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Does slow work away from the frames.
class Worker {
public:
    virtual ~Worker() = default;

    /// Runs `work`, perhaps on another thread, then `done` on the game's thread between frames,
    /// never before this call returns. Works run one at a time, in the order in which they were
    /// given. Cancelling skips a `work` not yet begun and does not wait for one under way, which
    /// therefore owns all it touches; it neither throws nor logs.
    virtual Handle run(std::function<void()> work, std::function<void()> done) = 0;

    /// The same, handing what `work` returns to `done`.
    template <class Work, class Done>
    Handle compute(Work work, Done done) {
        auto result = std::make_shared<std::optional<decltype(work())>>();
        return run([result, work = std::move(work)] { result->emplace(work()); },
                   [result, done = std::move(done)] { done(std::move(**result)); });
    }
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Makes a sound file ready to be played; false when it cannot be read.
    virtual bool load(const std::filesystem::path& file) = 0;

    /// Plays a loaded sound once, beside those already playing.
    virtual void play(const std::filesystem::path& file) = 0;
    virtual void stopAll() = 0;
};

/// Where a request follows a redirect, five at most in a row. A POST is posted again after a 307 or
/// a 308, and becomes a GET after any other, as in a browser.
enum class Redirects {
    ANY_HOST,
    /// Each hop to another path of the host, or from http to https of it, and never back to http;
    /// a redirect to any other place is an error. The whole chain has the request's one timeout.
    /// For a request that carries what only its own host may see, or whose answer only its own
    /// host may give.
    SAME_HOST,
};

struct HttpRequest {
    std::string url;
    /// A form-encoded body makes the request a POST.
    std::optional<std::string> form;
    std::size_t maxBytes = 1 << 20;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    Redirects redirects = Redirects::ANY_HOST;
};

struct HttpError {
    /// The HTTP status, or the transport's own error number.
    int number = 0;
    std::string text;
};

struct HttpResponse {
    /// Set when no whole answer came in time and size, or its status was not a success.
    std::optional<HttpError> error;
    std::string body;
};

/// Speaks http and https only, also when redirected.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// `done` is called between frames, never before this call returns.
    virtual Handle send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// Decodes a PNG, JPEG, GIF or QOI file, on any thread. Gives nothing for anything else, and
    /// for a picture of more than `maxPixels`, which is refused before memory is spent on it.
    [[nodiscard]] virtual std::optional<Bitmap> decode(std::string_view bytes,
                                                       std::size_t maxPixels) const = 0;
};

/// The operating system around the application.
class System {
public:
    virtual ~System() = default;

    /// Hands an http, https or market address to the browser or the store; refuses any other.
    virtual void openLink(const std::string& url) = 0;

    /// Keeps the screen from dimming while the application is in front.
    virtual void keepAwake() = 0;
};

class FontLoader;     // platform/display/Font.h
class WebViewFactory; // platform/runtime/WebView.h

/// A program without a screen leaves out the devices that it does not use.
struct Devices {
    std::shared_ptr<Worker> worker;
    std::shared_ptr<SoundPlayer> sound;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<ImageDecoder> images;
    std::shared_ptr<FontLoader> fonts;
    std::shared_ptr<WebViewFactory> webViews;
    std::shared_ptr<System> system;
};

} // namespace platform
