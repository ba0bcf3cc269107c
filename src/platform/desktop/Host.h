// What this process finds around it: its folders, its environment and its machine.
#pragma once

#include "platform/runtime/Runtime.h"

namespace platform::host {

/// The user's folder for the application, by the XDG rules. Throws when the user has no home.
[[nodiscard]] std::filesystem::path dataFolder(std::string_view application);

/// Makes the folder if need be and proves that a file can be written in it. Throws, with the
/// reason, when it cannot be made or is not a folder that can be written.
void prepareDataFolder(const std::filesystem::path& folder);

/// The installed files: ../share/<application>, from the folder of the running program.
[[nodiscard]] std::filesystem::path applicationFolder(std::string_view application);

/// The environment variables whose names begin with the prefix.
[[nodiscard]] decltype(RuntimeOptions::settings) variables(std::string_view prefix);

/// This machine, with the largest screen that fits the given pixels and is neither narrower than
/// 9:23 nor wider than 3:4.
[[nodiscard]] Capabilities capabilities(int width, int height, int dpi);

/// Has large buffers, such as decoded pictures, go back to the system as soon as they are freed.
void returnFreedMemory();

} // namespace platform::host
