/*
 * Moves the numeric properties of display objects over time. Starting a tween records where the
 * object is and sets up two calls: one per frame that shows the state in between, and a delayed
 * one that completes it. A single table pairs each target with the property it drives, so a new
 * property needs an entry there and a field in the targets.
 */
#include "platform/display/FrameClock.h"

#include "platform/display/DisplayObject.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

struct Property {
    std::optional<double> TweenTargets::*target;
    double DisplayObject::*value;
};

constexpr std::array<Property, 6> PROPERTIES{{
    {&TweenTargets::x, &DisplayObject::x},
    {&TweenTargets::y, &DisplayObject::y},
    {&TweenTargets::scaleX, &DisplayObject::scaleX},
    {&TweenTargets::scaleY, &DisplayObject::scaleY},
    {&TweenTargets::rotation, &DisplayObject::rotation},
    {&TweenTargets::alpha, &DisplayObject::alpha},
}};

double easeOut(double progress) {
    // Fast at first, slow at the end: halfway in time gives 1 - 0.125, so a move from 0 to 100
    // already stands at 87.5.
    const double left = 1 - progress;
    return 1 - left * left * left;
}

struct Tween : Pending {
    void show(double progress) const {
        // The lock keeps the object alive for the loop. A tween holds it weakly and so never
        // prolongs its life.
        const auto moved = object.lock();
        for (const Property& property : PROPERTIES) {
            if (const auto& target = to.*property.target; moved && target) {
                (*moved).*property.value =
                    std::lerp(*(from.*property.target), *target, easeOut(progress));
            }
        }
    }

    void complete() {
        active = false;
        // No frame may follow the end. The last state is then shown outright, so the object
        // arrives even if no frame was ever run.
        frames.cancel();
        show(1);
        if (onComplete && !object.expired()) {
            // Moved out first: the call may well cancel this tween.
            std::exchange(onComplete, nullptr)();
        }
    }

    std::weak_ptr<DisplayObject> object;
    TweenTargets from;
    TweenTargets to;
    Scheduler::Callback onComplete;
    Handle frames;
    Handle end;
};

} // namespace

void TweenTargets::applyTo(DisplayObject& object) const {
    for (const Property& property : PROPERTIES) {
        // A property without a target is assigned its own value and so stays as it is.
        object.*property.value = (this->*property.target).value_or(object.*property.value);
    }
}

// The end is a delayed call like any other, so a run has the same outcome at any frame rate.
Handle FrameClock::tween(DisplayObject& object, Duration duration, const TweenTargets& targets,
                         Callback onComplete) {
    const auto tween = std::make_shared<Tween>();
    tween->object = object.shared_from_this();
    for (const Property& property : PROPERTIES) {
        // All the start values are filled in, even those without a target, so show() can read them
        // unchecked.
        tween->from.*property.target = object.*property.value;
    }
    tween->to = targets;
    tween->onComplete = std::move(onComplete);
    // Both calls hold a bare pointer to the tween, so neither may run once it is gone.
    tween->end = after(duration, [self = tween.get()] { self->complete(); });
    tween->frames = everyFrame([this, self = tween.get(), start = now(), duration] {
        const Duration elapsed = now() - start;
        // A frame at or past the end shows the final state, which also keeps a duration of 0 from
        // being divided by.
        self->show(elapsed < duration ? toSeconds(elapsed) / toSeconds(duration) : 1);
    });
    return Handle(tween);
}

} // namespace platform
