// Sound with SDL_mixer. Without a sound device the game is silent.
#pragma once

#include "platform/desktop/Mailbox.h"
#include "platform/runtime/Devices.h"

#include <thread>

namespace platform {

/// An open device wakes the processor all the time, so it is opened for a sound and let go after
/// a silence. Both can be slow, which is why the mixer lives on a thread of its own.
class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;

    bool load(const std::filesystem::path& file) override;
    void play(const std::filesystem::path& file) override;
    void stopAll() override;

private:
    class Mixer;

    void serve(const std::stop_token& stop);

    Mailbox _orders;
    /// Belongs to the thread.
    std::unique_ptr<Mixer> _mixer;
    std::jthread _thread;
};

} // namespace platform
