#include "platform/desktop/SdlImageDecoder.h"

#include "platform/desktop/Screenshot.h"
#include "platform/desktop/Sdl.h"
#include "platform/runtime/Files.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_literals;

// Each of the sample files is two pixels wide and one high: opaque red, then see-through.

Bitmap sample() {
    Bitmap bitmap(2, 1);
    bitmap.pixels = {255, 0, 0, 255, 0, 0, 0, 0};
    return bitmap;
}

std::string png() {
    const TemporaryFolder folder;
    savePng(sample(), folder.path() / "sample");
    return readFile(folder.path() / "sample").value();
}

std::string jpeg() {
    const TemporaryFolder folder;
    IMG_SaveJPG(sdl::surfaceOn(sample()).get(), (folder.path() / "sample").c_str(), 90);
    return readFile(folder.path() / "sample").value();
}

std::string qoi() {
    return "qoif\0\0\0\2\0\0\0\1\4\0"
           "\xFF\xFF\0\0\xFF\xFF\0\0\0\0"
           "\0\0\0\0\0\0\0\1"s;
}

/// Its header claims a single pixel; the image in it has two.
std::string gif() {
    return "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0"
           "!\xF9\4\1\0\0\1\0"
           ",\0\0\0\0\2\0\1\0\0\2\2\x44\x0A\0;"s;
}

TEST(SdlImageDecoder, KeepsColoursAndTransparency) {
    for (const std::string& file : {png(), qoi(), gif()}) {
        EXPECT_EQ(SdlImageDecoder().decode(file, 2), sample()) << file.substr(0, 4);
    }
    EXPECT_EQ(SdlImageDecoder().decode(jpeg(), 2).value().width, 2);
}

TEST(SdlImageDecoder, RefusesAPictureOfTooManyPixels) {
    for (const std::string& file : {png(), qoi(), gif(), jpeg()}) {
        EXPECT_FALSE(SdlImageDecoder().decode(file, 1)) << file.substr(0, 4);
    }
    // 65536 by 65536 pixels, which is none at all when counted in 32 bits.
    EXPECT_FALSE(SdlImageDecoder().decode(qoi().replace(4, 8, "\0\1\0\0\0\1\0\0"s), 1U << 22U));
}

TEST(SdlImageDecoder, RefusesOtherFormatsAndTruncatedFiles) {
    const SdlImageDecoder decoder;
    EXPECT_FALSE(decoder.decode("<svg width='2' height='1'></svg>", 100));
    for (const std::string& file : {png(), qoi(), gif(), jpeg()}) {
        for (std::size_t length = 0; length <= file.size() / 2; length += 3) {
            EXPECT_FALSE(decoder.decode(file.substr(0, length), 100)) << length;
        }
    }
}

} // namespace
} // namespace platform
