// A picture that can be tapped, with an optional text over it.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {

class Button : public Sprite {
public:
    explicit Button(TexturePtr upState);

    /// Centres a one-line text on the button and gives its field, whose box may then be changed.
    /// The size is in the button's own units, so the text scales with it.
    TextField& setText(std::string text, TextFormat format);

    /// A disabled button is faded and ignores touches.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return _enabled; }

    void dispose() override;
    [[nodiscard]] Rect localBounds() const override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;
    [[nodiscard]] bool isInteractive() const override;
    void onTouch(TouchEvent& event) override;

    double scaleWhenDown = 0.9;

    /// A touch that began on the button has ended on it, or close by.
    Signal<> triggered;

protected:
    void setUpState(TexturePtr upState) { _picture->texture = std::move(upState); }

    /// Runs once the listeners of `triggered` have.
    virtual void afterTriggered() {}

private:
    void showPressed(bool pressed);

    bool _enabled = true;
    std::shared_ptr<Sprite> _contents = add<Sprite>();
    std::shared_ptr<Image> _picture;
    std::shared_ptr<TextField> _text;
};

} // namespace platform
