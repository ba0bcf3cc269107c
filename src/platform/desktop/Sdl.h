// Owning pointers to SDL's objects. For the source files of this folder only.
#pragma once

#include "platform/core/Bitmap.h"

#include <SDL.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

/// A failed call, with the reason that SDL gives for it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <auto DESTROY>
struct Deleter {
    void operator()(auto* object) const { DESTROY(object); }
};

template <class T, auto DESTROY>
using Owned = std::unique_ptr<T, Deleter<DESTROY>>;

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Window = Owned<SDL_Window, SDL_DestroyWindow>;

/// Keeps one of SDL's subsystems going, if it starts at all.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : _flag(flag), _started(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    ~Subsystem() {
        if (_started) {
            SDL_QuitSubSystem(_flag);
        }
    }

    [[nodiscard]] bool isStarted() const { return _started; }

private:
    Uint32 _flag;
    bool _started;
};

/// A surface on the bitmap's own pixels. Only that of a bitmap that may change may be written to.
[[nodiscard]] inline Surface surfaceOn(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
        Bitmap::BYTES_PER_PIXEL * CHAR_BIT, bitmap.width * Bitmap::BYTES_PER_PIXEL,
        SDL_PIXELFORMAT_RGBA32));
}

} // namespace platform::sdl
