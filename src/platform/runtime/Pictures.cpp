/*
 * Loads pictures in two ways: `loadPicture` reads and decodes on the calling thread, while
 * `fetchPicture` sends a request and leaves the decoding to the worker. A fetch passes from `send`
 * to `decode` to `finish`, or ends in `decode` when the request fails. The returned handle stands
 * for the whole fetch, and `step` for the stage under way.
 */
#include "platform/runtime/Pictures.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// The limit is on the product, so 4096 by 1024 is still accepted.
constexpr std::size_t MAX_PIXELS = std::size_t{2048} * 2048;
// A larger answer counts as a request error, and so is reported as `TRANSPORT`, not `CONTENT`.
constexpr std::size_t MAX_FETCHED_BYTES = std::size_t{4} << 20U;

struct PictureFetch : Pending {
    void decode(HttpResponse response) {
        if (response.error) {
            active = false;
            std::exchange(failed, nullptr)(PictureFailure::TRANSPORT);
            return;
        }
        const Devices& devices = Runtime::current().devices;
        // The work holds its own decoder and bytes, because cancelling does not wait for a decode
        // under way.
        step = devices.worker->compute(
            [images = devices.images, bytes = std::move(response.body)] {
                return images->decode(bytes, MAX_PIXELS);
            },
            [this](std::optional<Bitmap> picture) { finish(std::move(picture)); });
    }

    // The callbacks are moved out before they run, since they may cancel this fetch.
    void finish(std::optional<Bitmap> picture) {
        active = false;
        if (picture) {
            std::exchange(done, nullptr)(std::move(*picture));
        } else {
            std::exchange(failed, nullptr)(PictureFailure::CONTENT);
        }
    }

    std::function<void(Bitmap)> done;
    std::function<void(PictureFailure)> failed;
    Handle step;
};

} // namespace

Bitmap loadPicture(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    auto picture =
        bytes ? Runtime::current().devices.images->decode(*bytes, MAX_PIXELS) : std::nullopt;
    if (!picture) {
        throw AssetError(file);
    }
    return std::move(*picture);
}

Handle fetchPicture(const std::string& url, std::function<void(Bitmap)> done,
                    std::function<void(PictureFailure)> failed) {
    auto fetch = std::make_shared<PictureFetch>();
    fetch->done = std::move(done);
    fetch->failed = std::move(failed);
    // The callback takes a plain pointer, as a shared one could make the fetch own itself through
    // `step`.
    fetch->step = Runtime::current().devices.http->send(
        {.url = url, .maxBytes = MAX_FETCHED_BYTES},
        [self = fetch.get()](HttpResponse response) { self->decode(std::move(response)); });
    return Handle(std::move(fetch));
}

} // namespace platform
