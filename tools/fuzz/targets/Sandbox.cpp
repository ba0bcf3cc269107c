/*
 * Gives a fuzz run a runtime whose devices touch nothing outside the process but the sandbox's
 * folder: requests get one canned reply, whatever bytes a picture has decode to a small bitmap,
 * and links are checked but not opened. An address that is out of bounds is logged as an error and
 * does not stop the run, so a target learns of it only through requireNoErrors.
 */
#include "fuzz/targets/Sandbox.h"

#include "platform/display/Display.h"
#include "platform/runtime/InlineWorker.h"
#include "platform/runtime/Url.h"
#include "services/crosspromotion/Crosspromotion.h"

#include <fstream>

namespace belote::fuzz {
namespace {

using namespace platform;
using namespace std::chrono_literals;

class CannedService : public HttpClient {
public:
    explicit CannedService(std::string_view reply) : _reply(reply) {}

    Handle send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        if (!isWebAddress(request.url)) {
            log::error("A request went to {}", request.url);
        }
        // The callback holds its own copy of the reply, since promote may replace this service
        // while an answer is still pending.
        return Runtime::current().timers.after(
            Duration::zero(), [done = std::move(done), body = _reply] { done({.body = body}); });
    }

private:
    std::string _reply;
};

struct AnyPicture : ImageDecoder {
    std::optional<Bitmap> decode(std::string_view, std::size_t) const override {
        // The bytes are not looked at, so even the words that promote writes into a picture file
        // decode.
        return Bitmap(2, 2);
    }
};

struct WaryBrowser : System {
    void openLink(const std::string& url) override {
        if (!isWebAddress(url) && !isStoreAddress(url)) {
            log::error("The link {} was opened", url);
        }
    }

    void keepAwake() override {}
};

} // namespace

void Sandbox::restart() {
    // The earlier runtime is destroyed before the next one is built. The folder is a separate
    // member, so its files outlast both.
    _runtime.emplace(RuntimeOptions{.applicationDir = folder(),
                                    .dataDir = folder(),
                                    .settings = {{"BELOTE_WEB_HOST", "example.org"}}});
    _runtime->devices = {.worker = std::make_shared<InlineWorker>(),
                         .http = std::make_shared<CannedService>(""),
                         .images = std::make_shared<AnyPicture>(),
                         .system = std::make_shared<WaryBrowser>()};
}

void Sandbox::promote(std::string_view reply) const {
    std::ofstream(folder() / "BtnPopupHdClose.qoi") << "any picture";
    // Set before the Crosspromotion is made, so that its requests get this reply.
    Runtime::current().devices.http = std::make_shared<CannedService>(reply);
    Display& display = Display::current();
    display.start();

    Crosspromotion promotion("belote", "fr");
    display.advance(1s);
    promotion.showPromotion();
    display.advance(1s);
    const Point centre = display.nativeLayer().area().centre();
    display.touch(TouchPhase::BEGAN, centre);
    display.touch(TouchPhase::ENDED, centre);
    display.advance(1s);
}

void Sandbox::requireNoErrors() const {
    if (!_logged.errors.empty()) {
        throw std::logic_error("an error was logged: " + _logged.errors.front());
    }
}

} // namespace belote::fuzz
