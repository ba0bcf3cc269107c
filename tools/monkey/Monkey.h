// Random input against one installation of the real application.
#pragma once

#include "monkey/Journal.h"
#include "monkey/PlainPlayer.h"

namespace belote {

/// Input that is only random seldom gets through a deal. So calm spells of plain play alternate
/// with wild ones, which tend to begin just when something has opened, closed or ended.
/// Every method throws when an invariant breaks: those of `brokenInvariants`, that quick taps on a
/// control that stays all reach it, and that the second press of a double tap that would reach
/// something new, and a tap that brings the focus back, send nothing and open nothing.
class Monkey {
public:
    /// The seed also chooses the screen, the stand-ins and whether the tutorial is still to come.
    Monkey(std::uint64_t seed, Journal& journal);

    void step();

    /// Shows that the application is not stuck: plain play reaches the end of a game.
    void finishGame();

private:
    struct Move {
        void (Monkey::*make)();
        int weight;
    };
    static const Move WILD_MOVES[];

    void playPlainly();
    void tapControl();
    void tapTwice();
    void tapQuickly();
    void tapAnywhere();
    void drag();
    void putFingerDown();
    void moveFinger();
    void liftFinger();
    void turnWheel();
    void pressBack();
    void pressMenu();
    void toggleFocus();
    void tapBackIntoFocus();
    void waitBriefly();
    void waitForNextCalls();
    void jumpInTime();
    void restart();

    void makeWildMove();
    void touch(platform::TouchPhase phase, platform::Point point);
    void tapAt(platform::Point point);
    void tapRepeatedly(int taps, std::chrono::milliseconds every);
    void tapForFocus(platform::Point point);
    void takeFocus();
    [[nodiscard]] std::pair<platform::Point, std::string> aimAtControl();
    [[nodiscard]] platform::Point anyPoint();
    [[nodiscard]] bool oneIn(int count) { return _random.below(count) == 0; }

    void watchRun();
    void note(std::string_view action);
    void check();

    Journal& _journal;
    platform::RandomSource _random;
    AppHarness _app;
    PlainPlayer _plainPlayer;
    std::vector<platform::Handle> _listeners;

    /// One calm step in so many begins a wild spell.
    int _patience;
    int _wildStepsLeft = 0;
    bool _hasFocus = true;
    bool _playedUnseen = false;
    /// Where the finger is while it is down.
    std::optional<platform::Point> _finger;
    /// How many times a popup has come or gone.
    int _popupChanges = 0;
};

} // namespace belote
