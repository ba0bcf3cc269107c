/*
 * Keeps picture and text in an inner sprite, whose scale and alpha show the button's state and
 * leave the button's own to its owner. Touches are measured against the picture's own bounds, so
 * shrinking under the finger does not move the edge.
 */
#include "platform/display/Button.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double DISABLED_ALPHA = 0.5;
/// The share of the button's width that its text may take.
constexpr double TEXT_SHARE = 0.88;
/// How far a finger may slip off the button, as a share of its shorter side.
constexpr double SLIP_SHARE = 0.3;

} // namespace

Button::Button(TexturePtr upState) : _picture(_contents->add<Image>(std::move(upState))) {
    // Pivot and position coincide, so the picture stays in place but shrinks about its middle: at
    // 0.9, one 100 wide spans 5 to 95.
    _contents->centrePivot();
    _contents->setPosition(_contents->pivot);
}

TextField& Button::setText(std::string text, TextFormat format) {
    if (_text) {
        _text->removeFromParent();
    }
    const Rect box = localBounds();
    _text = _contents->add<TextField>(Size{box.width * TEXT_SHARE, box.height}, std::move(text),
                                      std::move(format));
    _text->wordWrap = false;
    _text->centreOn(box.centre());
    return *_text;
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    _contents->alpha = enabled ? 1 : DISABLED_ALPHA;
    // A button disabled while held would otherwise stay shrunk, since `onTouch` ignores what
    // follows.
    showPressed(false);
}

void Button::dispose() {
    triggered.disconnectAll();
    Sprite::dispose();
}

Rect Button::localBounds() const {
    return _picture->localBounds();
}

DisplayObject* Button::hitTest(Point point) {
    return DisplayObject::hitTest(point);
}

bool Button::isInteractive() const {
    return _enabled && (triggered.hasListeners() || Sprite::isInteractive());
}

void Button::onTouch(TouchEvent& event) {
    if (!_enabled) {
        return;
    }
    const Rect box = localBounds();
    // A button of 200 by 50 allows a slip of 15, which is 0.3 of 50.
    const bool within = box.inflated(std::min(box.width, box.height) * SLIP_SHARE)
                            .contains(transformTo(nullptr).unapply(event.position));
    const bool held = event.phase == TouchPhase::BEGAN || event.phase == TouchPhase::MOVED;
    showPressed(held && within);
    if (event.phase == TouchPhase::ENDED && within) {
        triggered.emit();
        afterTriggered();
    }
}

void Button::showPressed(bool pressed) {
    _contents->setScale(pressed ? scaleWhenDown : 1);
}

} // namespace platform
