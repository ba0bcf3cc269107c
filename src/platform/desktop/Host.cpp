/*
 * Answers questions about the process's surroundings by asking the environment, SDL and the kernel
 * anew at each call, with no state of its own in between. The data folder takes two steps: one
 * only works out its path, the other creates it and tests it with a real write. Failures there are
 * thrown, while an unknown language is just an empty string. The allocator setting at the end is
 * different in kind, as it changes the whole process.
 */
#include "platform/desktop/Host.h"

#include "platform/runtime/ScreenLimits.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform::host {
namespace {

/// The XDG rules have a relative path ignored.
std::optional<std::filesystem::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value fails this test too, as its first character is the terminating null, so it
    // counts as unset.
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return value;
}

std::string language() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Only the first preference counts. The text is copied before the list that owns it is freed.
    std::string code = locales != nullptr && locales->language != nullptr ? locales->language : "";
    SDL_free(locales);
    return code;
}

} // namespace

std::filesystem::path dataFolder(std::string_view application) {
    if (const auto dataHome = folderIn("XDG_DATA_HOME")) {
        return *dataHome / application;
    }
    if (const auto home = folderIn("HOME")) {
        return *home / ".local/share" / application;
    }
    throw std::runtime_error("No folder to keep data in: neither XDG_DATA_HOME nor HOME is set");
}

void prepareDataFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure && !std::filesystem::is_directory(folder, failure)) {
        failure = std::make_error_code(std::errc::not_a_directory);
    }
    if (failure) {
        throw std::system_error(failure, folder.string());
    }
    // Permissions alone do not tell: a read-only file system, or root, answers otherwise. The
    // probe is a new file of a name that nothing else has, so that no file of the player's is
    // touched.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // The call replaces the six X's in place, so `probe` then holds the real name that `unlink`
    // needs.
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), folder.string());
    }
    close(file);
    unlink(probe.c_str());
}

std::filesystem::path applicationFolder(std::string_view application) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / application;
}

decltype(RuntimeOptions::settings) variables(std::string_view prefix) {
    decltype(RuntimeOptions::settings) found;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const std::size_t equals = text.find('=');
        // The name keeps its prefix and ends at the first equals sign: APP_X=a=b gives APP_X and
        // a=b.
        if (text.starts_with(prefix) && equals != std::string_view::npos) {
            found.emplace(text.substr(0, equals), text.substr(equals + 1));
        }
    }
    return found;
}

Capabilities capabilities(int width, int height, int dpi) {
    utsname machine{};
    uname(&machine);
    using ScreenLimits::NARROWEST_SHAPE;
    using ScreenLimits::WIDEST_SHAPE;
    // At most one side shrinks: 1920x1080 becomes 810x1080, and 900x2400 becomes 900x2300.
    return {.screenWidth =
                static_cast<int>(std::min<long long>(width, WIDEST_SHAPE.widthFor(height))),
            .screenHeight =
                static_cast<int>(std::min<long long>(height, NARROWEST_SHAPE.heightFor(width))),
            .screenDpi = dpi,
            .language = language(),
            .manufacturer = machine.sysname,
            .os = std::string(machine.sysname) + ' ' + machine.release,
            .cpuArchitecture = machine.machine};
}

// Left to itself, the allocator raises this threshold to the largest buffer freed so far.
void returnFreedMemory() {
    constexpr int LARGE_BYTES = 1 << 20;
    // Setting the threshold also stops its automatic adjustment.
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
}

} // namespace platform::host
