/*
 * Plays sound files on a thread that alone touches the mixer. Playing and stopping only post
 * orders to a mailbox, and `serve` carries them out in turn. The first play opens the device, and
 * a spell without orders or sound closes it. The converted sounds go with it, so a later play
 * reads its file afresh.
 */
#include "platform/desktop/SdlSoundPlayer.h"

#include "platform/desktop/Sdl.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>

namespace platform {
namespace {

constexpr std::chrono::seconds SILENCE{4};
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 16;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal at every try.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    // Looked up at run time, so nothing here has to link to ALSA; where the symbol is absent,
    // nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
    }
}

} // namespace

/// The device, if one could be opened, and the sounds played since, converted for it.
class SdlSoundPlayer::Mixer {
public:
    // `_audio` is declared before `_isOpen`, so the subsystem has started before the device is
    // tried.
    Mixer()
        : _isOpen(_audio.isStarted() &&
                  Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
        if (_isOpen) {
            Mix_AllocateChannels(VOICES);
        }
    }

    // The sounds are freed by hand because members are destroyed only after this body, when the
    // mixer would already be closed.
    ~Mixer() {
        _sounds.clear();
        if (_isOpen) {
            Mix_CloseAudio();
            Mix_Quit();
        }
    }

    void play(const std::filesystem::path& file) {
        // A file that could not be loaded leaves an empty entry, so the next play tries it again.
        auto& sound = _sounds[file];
        if (_isOpen && !sound) {
            sound.reset(Mix_LoadWAV(file.c_str()));
        }
        if (sound) {
            Mix_PlayChannel(ANY_VOICE, sound.get(), 0);
        }
    }

    void stopAll() const {
        if (_isOpen) {
            Mix_HaltChannel(ANY_VOICE);
        }
    }

    [[nodiscard]] bool isPlaying() const { return _isOpen && Mix_Playing(ANY_VOICE) > 0; }

private:
    static constexpr int ANY_VOICE = -1;

    sdl::Subsystem _audio{SDL_INIT_AUDIO};
    bool _isOpen;
    std::map<std::filesystem::path, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> _sounds;
};

SdlSoundPlayer::SdlSoundPlayer() : _thread([this](const std::stop_token& stop) { serve(stop); }) {}

SdlSoundPlayer::~SdlSoundPlayer() {
    _thread.request_stop();
    // The stop request alone does not end a wait on the mailbox; this empty order does. The
    // thread, declared last, is then joined before the mixer and mailbox go.
    _orders.post([] {});
}

// Samples can only be converted for an open device, so this just checks the file.
bool SdlSoundPlayer::load(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const bool isSound = SDL_LoadWAV(file.c_str(), &format, &samples, &length) != nullptr;
    SDL_FreeWAV(samples);
    return isSound;
}

void SdlSoundPlayer::play(const std::filesystem::path& file) {
    _orders.post([this, file] {
        if (!_mixer) {
            _mixer = std::make_unique<Mixer>();
        }
        _mixer->play(file);
    });
}

void SdlSoundPlayer::stopAll() {
    _orders.post([this] {
        if (_mixer) {
            _mixer->stopAll();
        }
    });
}

void SdlSoundPlayer::serve(const std::stop_token& stop) {
    hushAlsa();
    while (!stop.stop_requested()) {
        if (!_mixer) {
            // With no device open there is nothing to close, so the wait has no limit.
            _orders.wait();
        } else if (!_orders.waitFor(SILENCE) && !_mixer->isPlaying()) {
            // A sound that outlasts the 4 seconds keeps the device open until a later wait runs
            // out in silence.
            _mixer.reset();
        }
        _orders.deliver();
    }
    // Closes the device on the thread that opened it, rather than leaving it to the owner's
    // destructor.
    _mixer.reset();
    SDL_TLSCleanup();
}

} // namespace platform
