// Pictures from the application's folder and from the web.
#pragma once

#include "platform/runtime/Devices.h"

#include <stdexcept>

namespace platform {

/// An installed file that is missing or damaged. The application cannot go on without it.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::filesystem::path& file)
        : std::runtime_error("Cannot load " + file.string()) {}
};

/// Reads an installed picture; throws `AssetError` when it cannot.
[[nodiscard]] Bitmap loadPicture(const std::filesystem::path& file);

/// Why no picture came.
enum class PictureFailure {
    /// No whole answer; asking again later may help.
    TRANSPORT,
    /// The answer is no picture, or one with too many pixels.
    CONTENT,
};

/// Fetches and decodes a picture of bounded size without holding up a frame.
Handle fetchPicture(
    const std::string& url, std::function<void(Bitmap)> done,
    std::function<void(PictureFailure)> failed = [](PictureFailure) {});

} // namespace platform
