// A fixture with a running, empty display whose stage is measured in screen pixels.
#pragma once

#include "platform/display/Display.h"
#include "platform/display/Texture.h"
#include "support/RuntimeTest.h"

class DisplayTest : public RuntimeTest {
protected:
    DisplayTest() { display.start(); }

    static platform::TexturePtr blankTexture(int width, int height) {
        return platform::Texture::fromBitmap(platform::Bitmap(width, height));
    }

    void tap(platform::Point point) {
        display.touch(platform::TouchPhase::BEGAN, point);
        display.touch(platform::TouchPhase::ENDED, point);
    }

    platform::Display& display = platform::Display::current();
    platform::Stage& stage = display.stage();
};
