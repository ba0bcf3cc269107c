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

    /// A press as a player means it: never the second of a double tap.
    void press(platform::Point point) {
        display.advance(display.untilSeparatePress(point));
        display.touch(platform::TouchPhase::BEGAN, point);
    }

    void tap(platform::Point point) {
        press(point);
        display.touch(platform::TouchPhase::ENDED, point);
    }

    platform::Display& display = platform::Display::current();
    platform::Stage& stage = display.stage();
};
