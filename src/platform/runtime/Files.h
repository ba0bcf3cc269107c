// Whole files, read and written in one piece.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file's bytes; nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& file);

/// Gives the file this content, atomically and durably, and makes its folder if need be. A failure
/// is a `std::system_error`, and never leaves the file half written. Only another writer of the
/// same file, in any thread or process, is waited for.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// A new folder under the system's temporary folder, removed with all it holds on destruction.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace platform
