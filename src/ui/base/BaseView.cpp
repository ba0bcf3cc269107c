#include "ui/base/BaseView.h"

#include "media/GameAssets.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace belote {
namespace {

constexpr platform::Size DESIGN{960, 640};
/// A stage whose height is more than this share of its width is scaled by its height.
constexpr double TALL_RATIO = 0.7;
/// The portrait layouts are drawn for 360 design points across, the width of a 9:16 screen.
constexpr double PORTRAIT_WIDTH = 360;
constexpr double PORTRAIT_HEIGHT_PER_WIDTH = 16.0 / 9;
constexpr double FULL_STAGE_HEIGHT = 320;
/// Design points per texture point of a full-screen background.
constexpr double BACKGROUND_SCALE = 0.67;
/// Design points between a panel and the edge of the screen.
constexpr double SCREEN_MARGIN = 10;

struct PictureScaleRow {
    int fromPixels;
    double atFullHeight;
    double otherwise;
};

constexpr std::array<PictureScaleRow, 8> PICTURE_SCALES{{
    {0, 0.75, 0.75},
    {320, 0.67, 0.67},
    {480, 0.6, 0.67},
    {540, 0.57, 0.57},
    {600, 0.59, 0.59},
    {720, 0.57, 0.57},
    {800, 0.63, 0.63},
    {1080, 0.61, 0.57},
}};

double percentScaleOf(const platform::Stage& stage) {
    constexpr double ROUNDING = 1e-6;
    const bool fullHeight = std::abs(stage.size.height - FULL_STAGE_HEIGHT) < ROUNDING;
    const long pixels = std::lround(stage.size.width * stage.contentScale);
    double scale = 0;
    for (const PictureScaleRow& row : PICTURE_SCALES) {
        if (pixels >= row.fromPixels) {
            scale = fullHeight ? row.atFullHeight : row.otherwise;
        }
    }
    return scale;
}

/// A portrait stage follows its height, as long as the 360 points of the design fit across it. A
/// taller screen than 9:16, beyond the rounding of its pixels, is bounded by its width too, so
/// that nothing runs off its sides; it gains height in design points instead.
double drawScaleOf(const platform::Stage& stage) {
    const platform::Size size = stage.size;
    if (size.height / size.width <= TALL_RATIO) {
        return size.width / DESIGN.width;
    }
    constexpr double HALF_PIXEL = 0.5;
    const double pixelsAcross = size.width * stage.contentScale + HALF_PIXEL;
    const bool tallerThanPortrait =
        pixelsAcross * PORTRAIT_HEIGHT_PER_WIDTH < size.height * stage.contentScale;
    return tallerThanPortrait ? size.width / PORTRAIT_WIDTH : size.height / DESIGN.height;
}

struct LayoutScales {
    platform::Size stage = platform::Display::current().stage().size;
    double draw = drawScaleOf(platform::Display::current().stage());
    double percent = percentScaleOf(platform::Display::current().stage());
};

const LayoutScales& scales() {
    return platform::Runtime::single<LayoutScales>();
}

} // namespace

double BaseView::currentStageWidth() {
    return scales().stage.width;
}

double BaseView::currentStageHeight() {
    return scales().stage.height;
}

Point BaseView::stageCentre() {
    return {currentStageWidth() / 2, currentStageHeight() / 2};
}

double BaseView::drawScale() {
    return scales().draw;
}

double BaseView::extraHeight() {
    return std::max(0.0, currentStageHeight() - points(DESIGN.height));
}

double BaseView::percentDrawScale() {
    return scales().percent;
}

platform::TexturePtr BaseView::tex(std::string_view name) {
    return GameAssets::assetManager().getTexture(name);
}

std::shared_ptr<Image> BaseView::gameImage(std::string_view texture, double scale) {
    auto image = std::make_shared<Image>(tex(texture));
    image->name = texture;
    image->setScale(scale);
    return image;
}

std::shared_ptr<Button> BaseView::gameButton(std::string_view upState, double scale) {
    auto button = std::make_shared<Button>(tex(upState));
    button->name = upState;
    button->setScale(scale);
    return button;
}

std::shared_ptr<Scale9Image> BaseView::gameScale9Image(std::string_view texture, Rect grid,
                                                       double scale) {
    auto image = std::make_shared<Scale9Image>(tex(texture), grid, scale);
    image->name = texture;
    return image;
}

std::shared_ptr<Image> BaseView::backgroundImage(std::string_view texture) {
    auto image = gameImage(texture, points(BACKGROUND_SCALE));
    // A screen taller than the design's is covered all the same, the picture cut at its sides.
    const Rect drawn = image->bounds();
    image->setScale(image->scaleX * std::max({1.0, currentStageWidth() / drawn.width,
                                              currentStageHeight() / drawn.height}));
    image->centreOn(stageCentre());
    return image;
}

Rect BaseView::panelRoom(double bannerHeight) {
    return Rect{0, 0, currentStageWidth(), currentStageHeight() - bannerHeight}.inflated(
        -points(SCREEN_MARGIN));
}

double BaseView::fitScale(platform::Size size, platform::Size room) {
    double scale = 1;
    if (size.width > room.width) {
        scale = room.width / size.width;
    }
    if (size.height > room.height) {
        scale = std::min(scale, room.height / size.height);
    }
    return scale;
}

std::shared_ptr<Quad> BaseView::shade(double alpha) {
    auto quad = std::make_shared<Quad>(currentStageWidth(), currentStageHeight(), platform::BLACK);
    quad->alpha = alpha;
    return quad;
}

std::shared_ptr<Label> BaseView::label(std::string text, const char* font, double size,
                                       Color color) {
    return std::make_shared<Label>(std::move(text),
                                   platform::TextFormat{font, points(size), color});
}

void BaseView::setTexture(Image& image, std::string_view texture) {
    image.texture = tex(texture);
    image.name = texture;
}

} // namespace belote
