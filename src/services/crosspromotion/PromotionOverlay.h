// A campaign's picture over the whole screen. It alone takes touches and keys until it is closed.
#pragma once

#include "platform/core/Scheduler.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace belote {

class PromotionOverlay {
public:
    static constexpr std::chrono::milliseconds SLIDE_TIME{500};

    /// Slides the picture in on the native layer.
    explicit PromotionOverlay(platform::TexturePtr picture);
    ~PromotionOverlay();

    /// Lets go of the input at once, and slides the picture out.
    void close();
    [[nodiscard]] bool isOpen() const { return !_input.empty(); }

    platform::Signal<> pictureTapped;
    /// A tap on the close button or beside the picture, or a key.
    platform::Signal<> dismissed;

private:
    void build(platform::TexturePtr picture);
    void slide(double containerY, double backgroundAlpha,
               platform::Scheduler::Callback onComplete = nullptr);

    std::shared_ptr<platform::Sprite> _view;
    std::shared_ptr<platform::Quad> _background;
    std::shared_ptr<platform::Sprite> _container;
    std::vector<platform::Handle> _input;
    platform::Handle _slide;
    platform::Handle _fade;
};

} // namespace belote
