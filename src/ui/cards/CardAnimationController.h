// The running animation of every card, kept so that any of them can be finished at once.
#pragma once

#include "platform/display/FrameClock.h"

#include <map>

namespace belote {

class CardView;

/// A move, a flip, or both together.
struct CardAnimation {
    enum class Flip { NONE, FACE_UP, FACE_DOWN };

    platform::Duration time{};
    platform::TweenTargets move;
    /// Takes the first two thirds of the time, and changes sides halfway.
    Flip flip = Flip::NONE;
};

/// A move of the given time, with the given flip.
[[nodiscard]] inline CardAnimation
createCardTween(platform::Duration time, const platform::TweenTargets& properties,
                CardAnimation::Flip flip = CardAnimation::Flip::NONE) {
    return {time, properties, flip};
}

class CardAnimationController {
public:
    [[nodiscard]] static CardAnimationController& getInstance();

    /// Finishes the card's running animation, then starts this one.
    void animate(CardView& target, const CardAnimation& animation);

    /// Makes the card jump to the end of its running animation, if it has one.
    void remove(CardView& target);

    [[nodiscard]] bool isMoving(const CardView& card) const { return _records.contains(&card); }

    /// Stops every card where it is.
    void clearTweens() { _records.clear(); }

private:
    struct Record {
        CardAnimation animation;
        platform::Handle move;
        platform::Handle flip;
    };

    /// Turns the card's width to nothing, changes its sides, and turns it back, each in a third.
    void flipCard(CardView& target, Record& record);

    std::map<const CardView*, Record> _records;
};

} // namespace belote
