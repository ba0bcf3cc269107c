/*
 * Draws a translucent rounded background with a shaded quad inset in it, and shows progress by
 * scaling that quad. The constructor does the drawing once. Later calls of setRatio() change only
 * the quad's scaleX, which ratio() reads back, so no second copy of the value can drift from the
 * picture.
 */
#include "app/shell/ProgressBar.h"

#include "platform/display/Display.h"

#include <algorithm>
#include <cmath>

namespace belote {
namespace {

using namespace platform;

/// Of the height. The corners' radius is the same.
constexpr double INSET_SHARE = 0.2;
constexpr double BACKGROUND_ALPHA = 0.6;
constexpr Color BAR_TOP = 0xEEEEEE;
constexpr Color BAR_BOTTOM = 0xAAAAAA;

Bitmap blackRoundedRectangle(int width, int height, double radius) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point pixel{x + 0.5, y + 0.5};
            // Zero inside the inner rectangle that the corner centres span. The clamp needs both
            // sides to be at least twice the radius.
            const Point outside = pixel - Point{std::clamp(pixel.x, radius, width - radius),
                                                std::clamp(pixel.y, radius, height - radius)};
            // Fades the rim over one pixel: with a radius of 4, a distance of 3.5 is opaque, 4
            // gives 0.5, stored as 127, and 4.5 is clear.
            const double coverage =
                std::clamp(radius + 0.5 - std::hypot(outside.x, outside.y), 0.0, 1.0);
            bitmap.at(x, y)[3] = static_cast<std::uint8_t>(coverage * 255);
        }
    }
    return bitmap;
}

} // namespace

ProgressBar::ProgressBar(int width, int height) {
    const double scale = Display::current().stage().contentScale;
    const double inset = height * INSET_SHARE;
    const auto pixels = [scale](int units) { return static_cast<int>(std::ceil(units * scale)); };

    // Drawn in device pixels, rounded up, then sized back to stage units so that it stays sharp:
    // 101 units at a scale of 1.5 make 152 pixels.
    const auto background = add<Image>(
        Texture::fromBitmap(blackRoundedRectangle(pixels(width), pixels(height), inset * scale)));
    background->setSize(width, height);
    background->alpha = BACKGROUND_ALPHA;

    _bar = add<Quad>(width - 2 * inset, height - 2 * inset);
    _bar->cornerColors = {BAR_TOP, BAR_TOP, BAR_BOTTOM, BAR_BOTTOM};
    _bar->setPosition({inset, inset});
    setRatio(0);
}

void ProgressBar::setRatio(double ratio) {
    _bar->scaleX = std::clamp(ratio, 0.0, 1.0);
}

} // namespace belote
