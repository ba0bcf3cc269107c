/*
 * Lays a picture and its close button over a dark background, slides them up from below the
 * screen, and slides them out again on `close`. Taps and keys only emit signals; the owner decides
 * what follows and calls `close` itself. The connections in `_input` are also what `isOpen` goes
 * by. The owner must keep the object until the slide is over, since the destructor takes the view
 * away at once.
 */
#include "services/crosspromotion/PromotionOverlay.h"

#include "platform/display/Display.h"
#include "platform/runtime/Pictures.h"
#include "platform/runtime/Runtime.h"
#include "services/ads/VantroAdsController.h"

#include <algorithm>

namespace belote {
namespace {

using namespace platform;

constexpr const char* CLOSE_BUTTON_FILE = "BtnPopupHdClose.qoi";
/// A fill of 0.8, faded in to 0.8.
constexpr double BACKGROUND_ALPHA = 0.8 * 0.8;
constexpr double WIDTH_SHARE = 0.8;
/// Keeps a tall picture, and the close button at its corner, on the screen.
constexpr double MAX_HEIGHT_SHARE = 0.85;

Stage& screen() {
    return Display::current().nativeLayer();
}

/// The tallest picture that, centred on the screen, stays out of the banner's strip.
double maxPictureHeight(const Rect& area) {
    const double strip =
        VantroAdsController::getInstance().bannerHeight() * Display::current().stage().contentScale;
    // The strip counts twice, as a centred picture leaves equal room above and below. With a
    // height of 1000 and a strip of 100, the limit is min(850, 800) = 800.
    return std::min(area.height * MAX_HEIGHT_SHARE, area.height - 2 * strip);
}

} // namespace

PromotionOverlay::PromotionOverlay(TexturePtr picture) : _view(std::make_shared<Sprite>()) {
    build(std::move(picture));
    Display::current().cancelTouch();
    screen().addChild(_view);
    _input.push_back(Runtime::current().captureKeys([this](Key) { dismissed.emit(); }));

    // The starting state is set before the tweens begin: contents one screen height down,
    // background invisible.
    _container->y = screen().size.height;
    _background->alpha = 0;
    slide(0, BACKGROUND_ALPHA);
}

PromotionOverlay::~PromotionOverlay() {
    _view->removeFromParent();
}

void PromotionOverlay::close() {
    // Dropping the connections first makes `isOpen` false and stops both signals while the picture
    // is still sliding.
    _input.clear();
    _view->touchable = false;
    slide(screen().size.height, 0, [this] { _view->removeFromParent(); });
}

void PromotionOverlay::build(TexturePtr picture) {
    const Rect area = screen().area();
    _view->name = "promotion";
    _background = _view->add<Quad>(area.width, area.height, BLACK);
    _container = _view->add<Sprite>();

    const auto image = _container->add<Image>(std::move(picture));
    // The tighter limit wins, and a small picture is enlarged. On a 1000 by 2000 area without a
    // banner, a 500 by 1000 picture gets min(1.6, 1.7) = 1.6.
    const double scale = std::min(area.width * WIDTH_SHARE / image->width(),
                                  maxPictureHeight(area) / image->height());
    image->name = "promotion-picture";
    image->setScale(scale);
    image->centreOn(area.centre());

    const auto button = _container->add<Image>(Texture::fromBitmap(
        loadPicture(Runtime::current().options.applicationDir / CLOSE_BUTTON_FILE)));
    button->name = "promotion-close";
    button->centreOn({image->bounds().right(), image->y});
    button->setScale(std::min(scale, 1.0));

    _input.push_back(image->released.connect([this] { pictureTapped.emit(); }));
    _input.push_back(button->released.connect([this] { dismissed.emit(); }));
    _input.push_back(_background->released.connect([this] { dismissed.emit(); }));
}

void PromotionOverlay::slide(double containerY, double backgroundAlpha,
                             Scheduler::Callback onComplete) {
    FrameClock& clock = Display::current().clock;
    // The new handles replace those of a slide still under way, so closing early carries on from
    // the current position.
    _fade = clock.tween(*_background, SLIDE_TIME, {.alpha = backgroundAlpha});
    _slide = clock.tween(*_container, SLIDE_TIME, {.y = containerY}, std::move(onComplete));
}

} // namespace belote
