/*
 * Keeps the on flag, the track's skin, the text and the thumb in step. A tap and setOn both store
 * the flag and call showState, but only a tap slides the thumb and emits changed.
 */
#include "platform/controls/ToggleSwitch.h"

#include "platform/display/Display.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds SLIDE_TIME{150};
/// Keeps the text out of the track's round end, as a share of the track's height.
constexpr double TEXT_INSET = 0.25;

} // namespace

// The base is built before _style, so it reads the track before the style is moved from.
ToggleSwitch::ToggleSwitch(Style style) : Button(style.onTrack), _style(std::move(style)) {
    scaleWhenDown = 1;
    const Size track = _style.onTrack->size;
    const Size thumb = _style.thumb->size;
    _label =
        add<TextField>(Size{track.width - thumb.width - track.height * TEXT_INSET, track.height},
                       "", _style.format);
    _label->wordWrap = false;
    _thumb = add<Image>(_style.thumb);
    _thumb->y = (track.height - thumb.height) / 2;
    setOn(true);
}

void ToggleSwitch::setOn(bool on) {
    _on = on;
    showState();
    // A slide still under way would carry the thumb off the place set next.
    _slide.cancel();
    _thumb->x = thumbX();
}

void ToggleSwitch::dispose() {
    changed.disconnectAll();
    Button::dispose();
}

void ToggleSwitch::onTouch(TouchEvent& event) {
    const bool held = event.phase == TouchPhase::BEGAN || event.phase == TouchPhase::MOVED;
    _thumb->texture = held ? _style.pressedThumb : _style.thumb;
    Button::onTouch(event);
}

void ToggleSwitch::afterTriggered() {
    _on = !_on;
    showState();
    _slide = Display::current().clock.tween(*_thumb, SLIDE_TIME, {.x = thumbX()});
    changed.emit();
}

void ToggleSwitch::showState() {
    setUpState(_on ? _style.onTrack : _style.offTrack);
    _label->text = _on ? _style.onText : _style.offText;
    // With a 100 by 40 track and a thumb 40 wide, the label is 50 wide and spans 10 to 60 when on,
    // 40 to 90 when off.
    _label->x = _on ? _style.onTrack->size.height * TEXT_INSET : _thumb->width();
}

double ToggleSwitch::thumbX() const {
    return _on ? _style.onTrack->size.width - _thumb->width() : 0;
}

} // namespace platform
