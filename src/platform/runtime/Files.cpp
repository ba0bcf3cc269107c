#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

/// As much of a file as a save of the game's thread may wait for, while the file is written.
constexpr std::size_t WRITE_CHUNK = 256 << 10;

/// An open file or folder. Every failure is a `std::system_error`.
class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags)
        : _path(std::move(path)),
          _descriptor(check(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// Sends each whole chunk on to the disk before the next is written, which the sync of any
    /// other file would otherwise wait for, on some file systems.
    void write(std::string_view bytes) const {
        for (off_t offset = 0; bytes.size() > WRITE_CHUNK; offset += WRITE_CHUNK) {
            writeAll(bytes.substr(0, WRITE_CHUNK));
            bytes.remove_prefix(WRITE_CHUNK);
            // It only paces the writing: a failure shows in the sync that ends it.
            sync_file_range(_descriptor, offset, WRITE_CHUNK,
                            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                SYNC_FILE_RANGE_WAIT_AFTER);
        }
        writeAll(bytes);
    }

    void sync() const { check(fsync(_descriptor)); }

    void truncate() const { check(ftruncate(_descriptor, 0)); }

    /// Waits for other holders of the lock, where the file system has locks at all.
    void lock() const { flock(_descriptor, LOCK_EX); }

    /// Whether the path still names this file.
    [[nodiscard]] bool isAt(const std::filesystem::path& path) const {
        struct stat opened {};
        struct stat named {};
        check(fstat(_descriptor, &opened));
        const int found = stat(path.c_str(), &named);
        if (found != 0 && errno == ENOENT) {
            return false;
        }
        check(found);
        return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    }

private:
    void writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(
                check(TEMP_FAILURE_RETRY(::write(_descriptor, bytes.data(), bytes.size()))));
        }
    }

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

// Writers of one file share its temporary file, so each holds the lock of that file until its
// rename is done. A writer of another file never waits for them, however large their file.
void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const auto folderPath = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folderPath);
    const auto temporaryPath = std::filesystem::path(file) += ".new";
    std::optional<OpenFile> temporary;
    // A writer that had to wait may find the file that it locked renamed meanwhile, by the writer
    // before: it starts again on the new one.
    do {
        temporary.emplace(temporaryPath, O_WRONLY | O_CREAT);
        temporary->lock();
    } while (!temporary->isAt(temporaryPath));
    try {
        temporary->truncate();
        temporary->write(bytes);
        temporary->sync();
        std::filesystem::rename(temporaryPath, file);
    } catch (const std::system_error&) {
        unlink(temporaryPath.c_str());
        throw;
    }
    temporary.reset();
    OpenFile(folderPath, O_RDONLY | O_DIRECTORY).sync();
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
