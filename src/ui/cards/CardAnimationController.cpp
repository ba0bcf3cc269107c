/*
 * Runs a card's move and flip as tweens and keeps their handles in one record per card. A new
 * animation first completes the card's previous one. The normal end of a move and an early finish
 * both go through remove, so they leave the card in the same final state.
 */
#include "ui/cards/CardAnimationController.h"

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "ui/cards/CardView.h"

namespace belote {
namespace {

using Flip = CardAnimation::Flip;

void changeSides(CardView& card, Flip flip) {
    if (flip == Flip::FACE_UP) {
        card.showFront();
    } else {
        card.hideFront();
    }
}

} // namespace

CardAnimationController& CardAnimationController::getInstance() {
    return platform::Runtime::single<CardAnimationController>();
}

void CardAnimationController::animate(CardView& target, const CardAnimation& animation) {
    remove(target);
    auto& clock = platform::Display::current().clock;
    Record& record = _records[&target];
    record.animation = animation;
    record.move =
        clock.tween(target, animation.time, animation.move, [this, &target] { remove(target); });
    if (animation.flip != Flip::NONE) {
        flipCard(target, record);
    }
}

void CardAnimationController::flipCard(CardView& target, Record& record) {
    auto& clock = platform::Display::current().clock;
    const platform::Duration third = record.animation.time / 3;
    // With 300 ms in all, the width reaches nothing at 100, the side changes, and full width is
    // back at 200. Map entries stay in place as others come and go, so the reference to the record
    // holds.
    record.flip = clock.tween(target, third, {.scaleX = 0}, [&clock, &target, &record, third] {
        changeSides(target, record.animation.flip);
        record.flip = clock.tween(target, third, {.scaleX = 1});
    });
}

void CardAnimationController::remove(CardView& target) {
    // Out of the map first, so the card no longer counts as moving while its end state is applied.
    const auto record = _records.extract(&target);
    if (record.empty()) {
        return;
    }
    const CardAnimation& animation = record.mapped().animation;
    animation.move.applyTo(target);
    if (animation.flip != Flip::NONE) {
        changeSides(target, animation.flip);
        target.scaleX = 1;
    }
}

} // namespace belote
