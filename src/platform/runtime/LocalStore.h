// Named byte strings that outlive the run, kept in one file of the user's data folder.
#pragma once

#include "platform/core/Handle.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file is only ever replaced whole, so a kill at any moment leaves the old content or the new.
/// A failure is logged as an error, and the store goes on in memory. One object per name at a time.
class LocalStore {
public:
    using Records = std::map<std::string, std::string, std::less<>>;

    /// Reads the store's file. One that cannot be read is set aside under another name.
    explicit LocalStore(std::string_view name);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;
    ~LocalStore();

    /// The view holds until the key is set again.
    [[nodiscard]] std::optional<std::string_view> get(std::string_view key) const;

    /// None removes the key. Unless flushed sooner, the change is written once the current work is
    /// over.
    void set(std::string_view key, std::optional<std::string> value);

    /// Writes the changes now, also those that an earlier flush failed to write.
    void flush();

    /// The content of a store's file.
    [[nodiscard]] static std::string encode(const Records& records);
    /// Nothing for bytes that are not one whole store.
    [[nodiscard]] static std::optional<Records> decode(std::string_view bytes);

private:
    void load();
    void setAside();

    std::filesystem::path _file;
    Records _records;
    bool _changed = false;
    /// The file in place is one that could not be read, and must not be written over.
    bool _unreadable = false;
    Handle _pendingFlush;
};

} // namespace platform
