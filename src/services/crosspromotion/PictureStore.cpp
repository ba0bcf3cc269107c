/*
 * Reads the stored picture on the calling thread, and hands writing and removing to the worker.
 * Both forms of write and the queued removal pass through `run`, whose work returns the text of a
 * failure or nothing; the text is logged once the work is over. `removeNow` bypasses the worker,
 * so it belongs before any queued job.
 */
#include "services/crosspromotion/PictureStore.h"

#include "model/SharedObjectStore.h"
#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/LocalStore.h"

namespace belote {
namespace {

using platform::LocalStore;
using platform::Runtime;

/// What failed, or nothing.
using Outcome = std::optional<std::string>;

// Packing, encoding and replacing can all throw; the exception becomes text here, so that a failed
// write ends in the log.
Outcome replace(const std::filesystem::path& file, const ImageCache& cache) {
    try {
        const LocalStore::Records records{
            {std::string(PictureStore::RECORD), SharedObjectStore::pack(cache)}};
        platform::replaceFile(file, LocalStore::encode(records));
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

Outcome erase(const std::filesystem::path& file) {
    // With an error code nothing is thrown, and a file that does not exist counts as removed, not
    // as a failure.
    std::error_code failure;
    std::filesystem::remove(file, failure);
    return failure ? Outcome(failure.message()) : std::nullopt;
}

} // namespace

PictureStore::PictureStore()
    : _file(Runtime::current().options.dataDir / fmt::format("{}.store", STORE)) {}

std::optional<ImageCache> PictureStore::read() const {
    const auto bytes = platform::readFile(_file);
    if (!bytes) {
        return std::nullopt;
    }
    const auto records = LocalStore::decode(*bytes);
    const auto record = records ? records->find(RECORD) : LocalStore::Records::const_iterator();
    // `records` is tested first, because after a failed decode `record` is only a default iterator
    // that must not be compared.
    if (!records || record == records->end()) {
        platform::log::error("The store {} cannot be read", STORE);
        return std::nullopt;
    }
    return SharedObjectStore::unpack<ImageCache>(record->second, RECORD);
}

// The work only reads the picture, and may outlive a cancelled job; `done` comes after it.
void PictureStore::write(platform::Bitmap picture, const Campain& owner,
                         std::function<void(platform::Bitmap)> done) {
    auto held = std::make_shared<platform::Bitmap>(std::move(picture));
    run([file = _file, read = std::shared_ptr<const platform::Bitmap>(held),
         owner] { return replace(file, ImageCache::fromBitmapData(*read, owner)); },
        [held, done = std::move(done)] { done(std::move(*held)); });
}

void PictureStore::write(ImageCache cache) {
    // The path is copied into the work, which therefore touches no member of the store.
    run([file = _file, cache = std::move(cache)] { return replace(file, cache); }, [] {});
}

void PictureStore::remove() {
    run([file = _file] { return erase(file); }, [] {});
}

void PictureStore::removeNow() const {
    if (const auto failure = erase(_file)) {
        platform::log::error("The store {} could not be removed: {}", STORE, *failure);
    }
}

void PictureStore::run(std::function<Outcome()> work, std::function<void()> done) {
    // Assigning the handle lets go of the job before it, so the `done` of a write that is soon
    // followed by another is not to be counted on.
    _job = Runtime::current().devices.worker->compute(
        std::move(work), [done = std::move(done)](const Outcome& failure) {
            if (failure) {
                platform::log::error("The store {} could not be written: {}", STORE, *failure);
            }
            done();
        });
}

} // namespace belote
