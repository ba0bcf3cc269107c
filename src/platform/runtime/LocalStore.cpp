/*
 * Keeps all records in a map, read from the file once at construction and written back whole.
 * `set` changes the map and schedules a `flush`, which encodes every record and hands the bytes to
 * `replaceFile`. The destructor flushes too, so a change made just before the end is not left to
 * the timer. `_changed` tells whether the map is ahead of the file, and `_unreadable` whether a
 * damaged file must be moved away before the next write.
 */
#include "platform/runtime/LocalStore.h"

#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <charconv>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file is the first line, each key and each value as "<length> <bytes>\n", and the last line,
// which tells a whole file from one cut short.
constexpr std::string_view FIRST_LINE = "local store 1\n";
constexpr std::string_view LAST_LINE = "end\n";

// The length counts bytes, so a field may itself hold spaces and line ends: "a b" is written as "3
// a b\n", and an empty field as "0 \n".
void appendField(std::string& bytes, std::string_view field) {
    bytes.append(std::to_string(field.size())).append(" ").append(field).append("\n");
}

/// Takes the text off the front of the bytes, if it is there.
bool takeText(std::string_view& bytes, std::string_view text) {
    if (!bytes.starts_with(text)) {
        return false;
    }
    bytes.remove_prefix(text.size());
    return true;
}

// The result points into the caller's bytes. After a failure these may be partly consumed, so the
// caller has to give up on the whole input.
std::optional<std::string_view> takeField(std::string_view& bytes) {
    std::size_t length = 0;
    const auto [end, failure] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
    bytes.remove_prefix(end - bytes.data());
    // A missing or overflowing number sets `failure`. The length is compared with what is left
    // after the space, since `substr` would quietly shorten a field that was cut off.
    if (failure != std::errc() || !takeText(bytes, " ") || length > bytes.size()) {
        return std::nullopt;
    }
    const auto field = bytes.substr(0, length);
    bytes.remove_prefix(length);
    return takeText(bytes, "\n") ? std::optional(field) : std::nullopt;
}

/// Unlike `!fs::exists`, false when there is no telling.
bool isMissing(const fs::path& file) {
    std::error_code failure;
    return fs::status(file, failure).type() == fs::file_type::not_found;
}

} // namespace

LocalStore::LocalStore(std::string_view name)
    : _file(Runtime::current().options.dataDir / fmt::format("{}.store", name)) {
    load();
}

LocalStore::~LocalStore() {
    flush();
}

std::optional<std::string_view> LocalStore::get(std::string_view key) const {
    const auto found = _records.find(key);
    return found != _records.end() ? std::optional<std::string_view>(found->second) : std::nullopt;
}

void LocalStore::set(std::string_view key, std::optional<std::string> value) {
    // Removing an absent key also ends here, so the `erase` below always has a record to erase.
    if (get(key) == value) {
        return;
    }
    if (value) {
        _records.insert_or_assign(std::string(key), std::move(*value));
    } else {
        _records.erase(_records.find(key));
    }
    _changed = true;
    // Several sets in one piece of work lead to one write, as the first flush clears `_changed`
    // and a later one finds nothing to do.
    _pendingFlush = Runtime::current().timers.after(Duration::zero(), [this] { flush(); });
}

void LocalStore::flush() {
    _pendingFlush.cancel();
    if (!_changed) {
        return;
    }
    try {
        if (_unreadable) {
            setAside();
        }
        replaceFile(_file, encode(_records));
        // Reached only after the file is replaced. If either step throws, the change stays marked
        // and the next flush tries again.
        _changed = false;
    } catch (const std::system_error& failure) {
        log::error("The store {} could not be written: {}", _file.string(), failure.what());
    }
}

std::string LocalStore::encode(const Records& records) {
    std::string bytes(FIRST_LINE);
    for (const auto& [key, value] : records) {
        appendField(bytes, key);
        appendField(bytes, value);
    }
    bytes += LAST_LINE;
    return bytes;
}

std::optional<LocalStore::Records> LocalStore::decode(std::string_view bytes) {
    if (!takeText(bytes, FIRST_LINE)) {
        return std::nullopt;
    }
    Records records;
    // Only an exact last line ends the loop. A file cut short, or one with bytes after the end,
    // fails in `takeField`, and a repeated key fails in `emplace`.
    while (bytes != LAST_LINE) {
        const auto key = takeField(bytes);
        const auto value = key ? takeField(bytes) : std::nullopt;
        if (!value || !records.emplace(*key, *value).second) {
            return std::nullopt;
        }
    }
    return records;
}

void LocalStore::load() {
    if (isMissing(_file)) {
        return;
    }
    const auto bytes = readFile(_file);
    if (auto records = bytes ? decode(*bytes) : std::nullopt) {
        _records = std::move(*records);
        return;
    }
    log::error("The store {} cannot be read, and starts empty", _file.string());
    // Set before the attempt, so that if the rename throws, `flush` tries it again before it
    // writes.
    _unreadable = true;
    log::guarded([this] { setAside(); });
}

void LocalStore::setAside() {
    if (!isMissing(_file)) {
        fs::path aside;
        // A rename would replace an existing file, so the first free number is taken: with
        // "x.store.unreadable-1" present, the next is "x.store.unreadable-2".
        for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
            aside = fmt::format("{}.unreadable-{}", _file.string(), number);
        }
        fs::rename(_file, aside);
    }
    _unreadable = false;
}

} // namespace platform
