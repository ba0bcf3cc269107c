// An on/off switch: a thumb that a tap sends to the other end of its track.
#pragma once

#include "platform/display/Button.h"

namespace platform {

/// On, with the thumb at the right, when it is made.
class ToggleSwitch : public Button {
public:
    /// The tracks have one size, and so have the thumbs. The text's size is in texture points.
    struct Style {
        TexturePtr onTrack;
        TexturePtr offTrack;
        TexturePtr thumb;
        TexturePtr pressedThumb;
        std::string onText;
        std::string offText;
        TextFormat format;
    };

    explicit ToggleSwitch(Style style);

    [[nodiscard]] bool isOn() const { return _on; }

    /// Takes effect at once, and raises nothing.
    void setOn(bool on);

    void dispose() override;
    [[nodiscard]] bool isInteractive() const override { return isEnabled(); }
    void onTouch(TouchEvent& event) override;

    /// A tap has flipped the switch.
    Signal<> changed;

private:
    void afterTriggered() override;
    void showState();
    [[nodiscard]] double thumbX() const;

    Style _style;
    bool _on = true;
    std::shared_ptr<TextField> _label;
    std::shared_ptr<Image> _thumb;
    Handle _slide;
};

} // namespace platform
