#include "platform/desktop/SdlImageDecoder.h"

#include "platform/desktop/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

using namespace std::string_view_literals;

/// A file's bytes, which read as zero beyond its end.
struct Bytes {
    [[nodiscard]] std::uint64_t at(std::size_t offset) const {
        return offset < text.size() ? static_cast<std::uint8_t>(text[offset]) : 0;
    }
    [[nodiscard]] std::uint64_t little16(std::size_t offset) const {
        return at(offset + 1) << 8U | at(offset);
    }
    [[nodiscard]] std::uint64_t big16(std::size_t offset) const {
        return at(offset) << 8U | at(offset + 1);
    }
    [[nodiscard]] std::uint64_t big32(std::size_t offset) const {
        return big16(offset) << 16U | big16(offset + 2);
    }

    std::string_view text;
};

// Each of these gives the number of pixels that a file announces, and 0 for a malformed one.

std::uint64_t pngPixels(Bytes file) {
    return file.big32(16) * file.big32(20);
}

// The decoder would fill in what a truncated file lacks.
std::uint64_t qoiPixels(Bytes file) {
    return file.text.ends_with("\0\0\0\0\0\0\0\1"sv) ? file.big32(4) * file.big32(8) : 0;
}

// The size is in the start-of-frame segment, which follows any number of others.
std::uint64_t jpegPixels(Bytes file) {
    constexpr std::uint64_t MARK = 0xFF;
    constexpr std::uint64_t BASELINE_FRAME = 0xC0;
    constexpr std::uint64_t PROGRESSIVE_FRAME = 0xC2;
    const auto mayPrecedeFrame = [](std::uint64_t kind) {
        return kind == 0xC4 || kind == 0xDB || kind == 0xDD || kind >= 0xE0;
    };
    for (std::size_t offset = 2; file.at(offset) == MARK;) {
        const std::uint64_t kind = file.at(offset + 1);
        if (kind >= BASELINE_FRAME && kind <= PROGRESSIVE_FRAME) {
            return file.big16(offset + 5) * file.big16(offset + 7);
        }
        if (!mayPrecedeFrame(kind)) {
            break;
        }
        offset += kind == MARK ? 1 : 2 + file.big16(offset + 2);
    }
    return 0;
}

// What is decoded is the first image, whose size need not be the one in the file's header.
std::uint64_t gifPixels(Bytes file) {
    constexpr std::uint64_t HAS_PALETTE = 0x80;
    const std::uint64_t flags = file.at(10);
    std::size_t offset = 13 + ((flags & HAS_PALETTE) != 0 ? 6U << (flags & 7U) : 0);
    while (file.at(offset) == '!') {
        offset += 2;
        while (file.at(offset) != 0) {
            offset += 1 + file.at(offset);
        }
        ++offset;
    }
    return file.at(offset) == ',' ? file.little16(offset + 5) * file.little16(offset + 7) : 0;
}

struct Format {
    std::string_view signature;
    std::uint64_t (*pixels)(Bytes);
    SDL_Surface* (*load)(SDL_RWops*);
};

constexpr std::array<Format, 4> FORMATS{{
    {"qoif", qoiPixels, IMG_LoadQOI_RW},
    {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv, pngPixels, IMG_LoadPNG_RW},
    {"\xFF\xD8", jpegPixels, IMG_LoadJPG_RW},
    {"GIF8", gifPixels, IMG_LoadGIF_RW},
}};

std::optional<Bitmap> toBitmap(SDL_Surface& picture) {
    Bitmap bitmap(picture.w, picture.h);
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&picture, nullptr, sdl::surfaceOn(bitmap).get(), nullptr) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace

// Left to the first decoding, this could happen on two threads at once.
SdlImageDecoder::SdlImageDecoder() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> SdlImageDecoder::decode(std::string_view bytes, std::size_t maxPixels) const {
    const auto format = std::ranges::find_if(
        FORMATS, [bytes](const Format& known) { return bytes.starts_with(known.signature); });
    const std::uint64_t pixels = format != FORMATS.end() ? format->pixels({bytes}) : 0;
    if (pixels == 0 || pixels > maxPixels || bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    const sdl::Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const sdl::Surface picture(format->load(stream.get()));
    return picture ? toBitmap(*picture) : std::nullopt;
}

} // namespace platform
