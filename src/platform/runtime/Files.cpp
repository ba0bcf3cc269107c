#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

/// An open file or folder. Every failure is a `std::system_error`.
class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags)
        : _path(std::move(path)),
          _descriptor(check(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(
                check(TEMP_FAILURE_RETRY(::write(_descriptor, bytes.data(), bytes.size()))));
        }
    }

    void sync() const { check(fsync(_descriptor)); }

    /// Waits for other processes that hold the lock, where the file system has locks at all.
    void lock() const { flock(_descriptor, LOCK_EX); }

private:
    template <class Result>
    Result check(Result result) const {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), _path);
        }
        return result;
    }

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(file, failure);
    if (failure) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const auto folderPath = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folderPath);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.lock(); // A second copy of the application would write to the same temporary file.

    const auto temporaryPath = std::filesystem::path(file) += ".new";
    try {
        const OpenFile temporary(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC);
        temporary.write(bytes);
        temporary.sync();
        std::filesystem::rename(temporaryPath, file);
    } catch (const std::system_error&) {
        unlink(temporaryPath.c_str());
        throw;
    }
    folder.sync();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "run-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace platform
