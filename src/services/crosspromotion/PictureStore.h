// Where the campaign's picture is kept: a store of its own, so that writing the campaign's record,
// as each show does, never writes the picture again.
#pragma once

#include "services/crosspromotion/Campain.h"

#include <filesystem>

namespace belote {

/// The file is written whole by the worker, in the same form and by the same atomic replacement as
/// any store, and read back with the same checks. Its writes and removals are done in the order in
/// which they are asked; each one cancels what the one before had left to do.
class PictureStore {
public:
    static constexpr std::string_view STORE = "com.tarvik.crosspromotion.picture";
    static constexpr std::string_view RECORD = "null";

    PictureStore();

    /// Reads the picture now; nothing when there is none or it is damaged.
    [[nodiscard]] std::optional<ImageCache> read() const;

    /// Converts the picture for its owner and writes it, away from the game's thread; then hands it
    /// back to `done`, between frames, whether or not it could be written.
    void write(platform::Bitmap picture, const Campain& owner,
               std::function<void(platform::Bitmap)> done);

    /// The same for a picture already converted.
    void write(ImageCache cache);

    /// Removes the stored picture, once what was asked before is done.
    void remove();

    /// Removes it now, for when nothing else was asked yet.
    void removeNow() const;

private:
    void run(std::function<std::optional<std::string>()> work, std::function<void()> done);

    std::filesystem::path _file;
    platform::Handle _job;
};

} // namespace belote
