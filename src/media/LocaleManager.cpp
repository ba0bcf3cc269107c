/*
 * Keeps bundles of keyed texts read from locale files and answers look-ups for the current
 * language. Requests wait in a queue whose front is the one being served: loadBundle examines it,
 * readBundle reads its file on the worker, and completeRequest removes it and sets a short timer
 * for the next. A text is found only once its bundle is loaded and the language equals the locale
 * given to addBundle, since both form the bundle's id.
 */
#include "media/LocaleManager.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <deque>

namespace belote {
namespace {

using platform::Runtime;
namespace log = platform::log;

using Bundle = std::map<std::string, std::string, std::less<>>;

constexpr std::chrono::milliseconds NEXT_LOAD_DELAY{1};

struct BundleRequest {
    std::string locale;
    std::string bundleName;
    bool useLinebreak = false;
    LocaleManager::Completion onComplete;
};

struct Locales {
    std::string language;
    std::string bundleName;
    /// By `bundleId`.
    std::map<std::string, Bundle> bundles;
    std::deque<BundleRequest> loadingQueue;
    /// The read under way, or the wait for the next one.
    platform::Handle loading;
};

Locales& locales() {
    return Runtime::single<Locales>();
}

// Locale "fr" and bundle "main" give "fr/main", which is both the key in `bundles` and the file's
// path below the locale folder, without its extension.
std::string bundleId(std::string_view locale, std::string_view bundleName) {
    return fmt::format("{}/{}", locale, bundleName);
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again. `from` must not be empty, as an empty one matches at every position and the loop
// would not end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Splits each line at its first equals sign, so "a = b=c" gives the key "a" and the text "b=c".
// Lines without one are skipped, and the last of several equal keys wins.
Bundle parseBundle(std::string_view content, bool useLinebreak) {
    Bundle bundle;
    for (const auto line : platform::split(content, '\n')) {
        const auto equals = line.find('=');
        if (equals == line.npos) {
            continue;
        }
        std::string value(line.substr(equals + 1));
        if (useLinebreak) {
            replaceAll(value, "\\n", "\n");
        }
        bundle[std::string(platform::trim(line.substr(0, equals)))] = platform::trim(value);
    }
    return bundle;
}

// Declared ahead because completeRequest schedules it, while it calls completeRequest itself.
void loadBundle();

// Ends the front request, so the queue must not be empty. The request is moved out and removed
// before its completion call, which may therefore add requests of its own.
void completeRequest(bool success) {
    const auto request = std::move(locales().loadingQueue.front());
    locales().loadingQueue.pop_front();
    // Scheduled first, so that a load which the completion call starts takes the timer's place.
    locales().loading = Runtime::current().timers.after(NEXT_LOAD_DELAY, loadBundle);
    if (request.onComplete) {
        request.onComplete(request.locale, request.bundleName, success);
    }
}

void readBundle(const std::string& id, const std::filesystem::path& file, bool useLinebreak) {
    log::trace("[LocaleManager] Loading resource bundle {}.", id);
    // Both functions capture copies, because they can run after the caller's id and path are gone.
    locales().loading = Runtime::current().devices.worker->compute(
        [file] { return platform::readFile(file); },
        [id, useLinebreak](const std::optional<std::string>& content) {
            if (content) {
                locales().bundles[id] = parseBundle(*content, useLinebreak);
            } else {
                // Nothing is stored for a failed read, so a later request for the same bundle
                // tries the file again.
                log::error("[LocaleManager] File locale/{}.txt cannot be read.", id);
            }
            completeRequest(content.has_value());
        });
}

void loadBundle() {
    // When a completion call adds a request to an emptied queue, the timer from completeRequest is
    // still pending. Cancelling it keeps that timer from starting the same load twice.
    locales().loading.cancel();
    if (locales().loadingQueue.empty()) {
        return;
    }
    // This refers into the queue, and completeRequest removes the element, so it must not be used
    // after that call.
    const auto& request = locales().loadingQueue.front();
    const auto id = bundleId(request.locale, request.bundleName);
    const auto file = Runtime::current().options.applicationDir / "locale" / (id + ".txt");
    if (locales().bundles.contains(id)) {
        log::trace("[LocaleManager] loadBundle: Bundle {} is already available.", id);
        completeRequest(true);
    } else if (std::error_code failure; !std::filesystem::exists(file, failure)) {
        // The overload of exists that takes an error code does not throw, so a check that fails
        // ends here like a missing file.
        log::error("[LocaleManager] File locale/{}.txt does not exist.", id);
        completeRequest(false);
    } else {
        readBundle(id, file, request.useLinebreak);
    }
}

// Gives null when either the bundle or the key is missing. The pointer leads into the stored
// bundle, so it must not be kept across a reload or a reset.
const std::string* findText(std::string_view bundleName, std::string_view key) {
    const auto bundle = locales().bundles.find(bundleId(locales().language, bundleName));
    if (bundle == locales().bundles.end()) {
        return nullptr;
    }
    const auto entry = bundle->second.find(key);
    return entry != bundle->second.end() ? &entry->second : nullptr;
}

} // namespace

void LocaleManager::initLocaleManager() {
    // The bundle name is read before the assignment and carried over; every other member returns
    // to its default.
    locales() = {.bundleName = locales().bundleName};
}

void LocaleManager::setBundleName(std::string bundleName) {
    locales().bundleName = std::move(bundleName);
}

void LocaleManager::addBundle(std::string locale, bool useLinebreak, Completion onComplete) {
    auto& queue = locales().loadingQueue;
    // The bundle name is copied now, so a later setBundleName does not redirect a waiting request.
    queue.push_back({std::move(locale), locales().bundleName, useLinebreak, std::move(onComplete)});
    // A size of 1 means that nothing was being served, so the load starts here; otherwise the
    // timer reaches the request in its turn. If the bundle is already loaded or its file is
    // missing, onComplete runs before this returns.
    if (queue.size() == 1) {
        loadBundle();
    }
}

void LocaleManager::setLanguage(std::string language) {
    locales().language = std::move(language);
}

std::string LocaleManager::getString(std::string_view resourceName,
                                     const std::vector<std::string>& parameters) {
    auto text = getStringFromBundle(locales().bundleName, resourceName, parameters);
    return text.empty() ? fmt::format("!-{}-!", resourceName) : text;
}

std::string LocaleManager::getStringFromBundle(std::string_view bundleName,
                                               std::string_view resourceName,
                                               const std::vector<std::string>& parameters) {
    const std::string* found = findText(bundleName, resourceName);
    if (found == nullptr) {
        log::error("[LocaleManager] getString({}, {}): No matching resource found.", bundleName,
                   resourceName);
        return {};
    }
    // Works on a copy, so the stored text keeps its placeholders for the next call.
    std::string text = *found;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        // Doubled braces print literal ones, so index 0 searches for "{0}". Each occurrence is
        // replaced.
        replaceAll(text, fmt::format("{{{}}}", index), parameters[index]);
    }
    return text;
}

} // namespace belote
