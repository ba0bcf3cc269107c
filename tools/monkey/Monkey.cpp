/*
 * Drives the whole application with random input drawn from one seed, and throws as soon as a rule
 * is broken. Each `step` plays plainly or, during a spell, makes a wild move drawn by weight; it
 * then restarts the application if that has quit, and ends with `check`. The moves share `touch`,
 * `tapAt` and `takeFocus`, which keep `_finger` and `_hasFocus` in line with what the application
 * has been told. `watchRun` has to follow each start, because its listeners count deals, games and
 * popups and notice turns played out of sight.
 */
#include "monkey/Monkey.h"

#include "client/CommandQueueManager.h"
#include "model/GameEvents.h"
#include "model/NavigationEvents.h"
#include "model/PersistentDataHelper.h"
#include "monkey/Invariants.h"
#include "platform/display/Frame.h"
#include "platform/wiring/ViewManager.h"
#include "ui/base/PopupView.h"
#include "ui/popups/WaitingPlayersPopupView.h"
#include "ui/results/EndMatchPopupView.h"
#include "ui/tutorial/TutorialView.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

namespace belote {
namespace {

using namespace platform;
using std::chrono::milliseconds;

constexpr std::array SCREENS{"480x800", "720x1280", "1080x1920", "1536x2048"};
// One is drawn for the monkey's whole life: after a plain step that changed nothing, a wild spell
// begins with a chance of 1 in that number.
constexpr std::array PATIENCES{2, 10, 40};
// The greatest length of a spell; the real one is drawn from 1 up to it.
constexpr std::array SPELL_LENGTHS{2, 8, 30};
// Exclusive limits. Choosing the scale first makes very short waits as usual as long ones.
constexpr std::array WAIT_LIMITS_MS{50, 400, 1'500, 6'000};
/// How long apart a hand that means one tap presses twice.
constexpr int FASTEST_DOUBLE_TAP_MS = 50;
constexpr int SLOWEST_DOUBLE_TAP_MS = 150;
/// A player who raises a bid, or flips a switch and back, taps one control again and again.
constexpr int FEWEST_QUICK_TAPS = 3;
constexpr int MOST_QUICK_TAPS = 6;
constexpr int FASTEST_QUICK_TAP_MS = 120;
constexpr int SLOWEST_QUICK_TAP_MS = 250;
constexpr int LONGEST_JUMP_MS = 600'000;
/// Long enough for the rate prompt to fall due.
constexpr int MOST_HOURS_AWAY = 7 * 24;
constexpr int MOST_CALLS_AWAITED = 12;
constexpr int MOST_NOTCHES = 20;
// On average one check in this many paints a frame.
constexpr int STEPS_PER_PAINT = 8;
/// Several times what the longest game takes.
constexpr int MOST_MOVES_IN_A_GAME = 5'000;

/// Tapped as often as the others, these would let few games come to their end.
constexpr std::array<std::string_view, 2> GAME_ENDERS{"popup_btn_newGame", "popup_btn_quitGame"};

// There must be at least one choice, as an empty collection has no index to draw.
template <class Choices>
auto pick(RandomSource& random, const Choices& choices) {
    return choices.at(random.below(static_cast<int>(choices.size())));
}

/// From `low` to `high`, both included.
int between(RandomSource& random, int low, int high) {
    // `below` excludes its bound, hence the 1: from 50 to 150 it draws 0 to 100 and adds 50.
    return low + random.below(high - low + 1);
}

// Members in a braced list are initialised in order, so the draws come in the same order for the
// same seed. Moving a member that draws changes what a seed stands for.
HarnessOptions anyInstallation(RandomSource& random, std::uint64_t seed) {
    return {.device = deviceWithScreen(pick(random, SCREENS)),
            .seed = seed,
            .standIns = random.below(2) == 0,
            .tutorialSeen = random.below(2) == 0,
            .settings = {{"BELOTE_ANALYTICS_CODE", "monkey"}}};
}

std::string describe(Point point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

std::optional<std::string> savedGame() {
    return PersistentDataHelper::getData(PersistentDataHelper::OFFLINE_MATCH);
}

/// What a press can change: the history, what shows, the requests sent to the game and the links
/// opened.
struct Scene {
    explicit Scene(const AppHarness& app)
        : history(app.history()), objects(app.visibleObjects()),
          requests(std::ranges::count_if(
              app.logged.lines,
              [](const std::string& line) { return line.starts_with("GAMEHELPER:"); })),
          links(app.links.size()) {}

    bool operator==(const Scene&) const = default;

    std::vector<std::string> history;
    // These pointers serve for comparison only; by then the objects may be gone, so they must not
    // be followed.
    std::vector<DisplayObject*> objects;
    std::ptrdiff_t requests;
    std::size_t links;
};

// Compares owners, not addresses, so it still works once the objects are destroyed, and a new
// object at a reused address is not taken for the old one. Two empty pointers count as the same.
template <class T>
bool isSame(const std::weak_ptr<T>& one, const std::weak_ptr<T>& other) {
    return !one.owner_before(other) && !other.owner_before(one);
}

bool isInTutorial(const DisplayObject& object) {
    for (const DisplayObject* link = &object; link != nullptr; link = link->parent()) {
        if (dynamic_cast<const TutorialView*>(link) != nullptr) {
            return true;
        }
    }
    return false;
}

/// Every object under the sprite, hidden ones too.
void forEachUnder(const Sprite& parent, const std::function<void(const DisplayObject&)>& visit) {
    // Parents come before their children and siblings in order, so two walks over an unchanged
    // tree list the texts of `Reach` alike.
    for (const auto& child : parent.children()) {
        visit(*child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
            forEachUnder(*sprite, visit);
        }
    }
}

/// What a press at a place would reach. A tap counts when its press reaches what the tap before
/// reached: the same screens and menus, no popup come or gone, the same step of the tutorial, no
/// link opened, and the same object under the finger. Otherwise, soon after, it is the second
/// press of a double tap.
struct Reach {
    Reach(const AppHarness& app, Point point, int popupChanges)
        : popupChanges(popupChanges), links(app.links.size()),
          target(weakOf(Display::current().hitTest(point))) {
        const Sprite& root = app.bean<ViewManager>().root();
        for (const auto& view : root.children()) {
            layers.emplace_back(view);
        }
        forEachUnder(Display::current().stage(), [this](const DisplayObject& object) {
            // The tutorial's texts stand for its step: when they change, the step has changed,
            // even if the same object lies under the finger.
            if (const auto* text = dynamic_cast<const TextField*>(&object);
                text != nullptr && isInTutorial(*text)) {
                step.push_back(text->text);
            }
        });
    }

    // Written out because `std::weak_ptr` has no equality operator, so this comparison can't be
    // defaulted.
    bool operator==(const Reach& other) const {
        return std::ranges::equal(layers, other.layers, isSame<DisplayObject>) &&
               popupChanges == other.popupChanges && step == other.step && links == other.links &&
               isSame(target, other.target);
    }

    static std::weak_ptr<DisplayObject> weakOf(DisplayObject* object) {
        return object != nullptr ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
    }

    std::vector<std::weak_ptr<DisplayObject>> layers;
    // Counts comings and goings, not the popups present: one that opened and closed between two
    // taps adds 2 and so still tells them apart.
    int popupChanges;
    std::vector<std::string> step;
    std::size_t links;
    std::weak_ptr<DisplayObject> target;
};

} // namespace

// clang-format off
const Monkey::Move Monkey::WILD_MOVES[] = {
    {&Monkey::tapControl, 130},      {&Monkey::tapTwice, 12},
    {&Monkey::tapQuickly, 12},       {&Monkey::tapAnywhere, 20},
    {&Monkey::drag, 12},             {&Monkey::putFingerDown, 24},
    {&Monkey::moveFinger, 6},        {&Monkey::turnWheel, 8},
    {&Monkey::pressBack, 30},        {&Monkey::pressMenu, 20},
    {&Monkey::toggleFocus, 14},      {&Monkey::waitBriefly, 60},
    {&Monkey::waitForNextCalls, 30}, {&Monkey::jumpInTime, 6},
    {&Monkey::restart, 1},           {&Monkey::playPlainly, 20},
    {&Monkey::tapBackIntoFocus, 10},
};
// clang-format on

Monkey::Monkey(std::uint64_t seed, Journal& journal)
    : _journal(journal), _random(seed), _app(anyInstallation(_random, seed)),
      _plainPlayer(_app, seed), _patience(pick(_random, PATIENCES)) {
    // `_random` must be declared before `_app` and `_patience`, and `_app` before `_plainPlayer`:
    // members are initialised in the order of their declaration, and each of these uses the
    // earlier one.
    watchRun();
}

void Monkey::step() {
    ++_journal.steps;
    const auto progress = [this] {
        return std::tuple(_app.history(), _journal.deals, isInSight(_app, _hasFocus));
    };
    const auto before = progress();
    const bool wild = _wildStepsLeft > 0;
    // A finger left down is lifted in about one step in three, ahead of any other move, and this
    // uses up none of the spell.
    if (_finger && oneIn(3)) {
        liftFinger();
    } else if (wild) {
        --_wildStepsLeft;
        makeWildMove();
    } else {
        playPlainly();
    }
    // Comes before the check, which needs a running application.
    if (_app.hasQuit()) {
        restart();
    }
    check();
    // A step that changed the screen, ended a deal or changed whether the game is in sight starts
    // a spell with a chance of 1 in 3, whatever the patience. Wild input thus gathers around
    // transitions.
    if (!wild && oneIn(progress() != before ? 3 : _patience)) {
        _wildStepsLeft = 1 + _random.below(pick(_random, SPELL_LENGTHS));
    }
}

// Does nothing if the end screen is already there. The limit turns a game that hangs into a
// failure instead of an endless loop.
void Monkey::finishGame() {
    for (int moves = 0; _app.history().back() != "endGame"; ++moves) {
        if (moves == MOST_MOVES_IN_A_GAME) {
            throw std::runtime_error("plain play does not reach the end of a game");
        }
        playPlainly();
        check();
    }
}

void Monkey::makeWildMove() {
    // Draws a ticket below the sum of the weights and walks the table, taking off each weight
    // passed. A ticket of 145 loses 130 for `tapControl` and 12 for `tapTwice`; the 3 left are
    // below the 12 of `tapQuickly`, which is made. A move's share follows its weight, and the walk
    // can't run off the end.
    int ticket = _random.below(std::transform_reduce(std::begin(WILD_MOVES), std::end(WILD_MOVES),
                                                     0, std::plus(), std::mem_fn(&Move::weight)));
    const Move* move = WILD_MOVES;
    for (; ticket >= move->weight; ++move) {
        ticket -= move->weight;
    }
    (this->*move->make)();
}

// The moves

void Monkey::playPlainly() {
    // Removes one obstacle per call, first the finger and then the lost focus, so repeated calls
    // get back to plain play from any state a wild spell left.
    if (_finger) {
        liftFinger();
    } else if (!_hasFocus) {
        toggleFocus();
    } else {
        note("play plainly");
        _plainPlayer.move();
    }
}

void Monkey::tapControl() {
    const auto [point, control] = aimAtControl();
    note("tap " + control);
    tapAt(point);
}

void Monkey::tapTwice() {
    tapRepeatedly(2, milliseconds(between(_random, FASTEST_DOUBLE_TAP_MS, SLOWEST_DOUBLE_TAP_MS)));
}

void Monkey::tapQuickly() {
    // Drawn in a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, and two draws there could make one seed give different runs.
    const int taps = between(_random, FEWEST_QUICK_TAPS, MOST_QUICK_TAPS);
    tapRepeatedly(taps, milliseconds(between(_random, FASTEST_QUICK_TAP_MS, SLOWEST_QUICK_TAP_MS)));
}

// A control that stays, showing what it showed, takes every tap. Whatever a tap has brought up or
// uncovered, a press soon after does not reach it.
void Monkey::tapRepeatedly(int taps, milliseconds every) {
    const auto [point, control] = aimAtControl();
    note(fmt::format("tap {} {} times, {} ms apart", control, taps, every.count()));
    takeFocus();
    // The first tap is meant, however soon after the last move it comes.
    _app.advance(Display::current().untilSeparatePress(point));
    std::optional<Reach> tapped;
    for (int tap = 0; tap < taps && !_app.hasQuit(); ++tap) {
        if (tap > 0) {
            _app.advance(every);
        }
        // Taken just before the press, since the time let pass may itself have changed what lies
        // there.
        const Reach reach(_app, point, _popupChanges);
        // The first tap counts in any case. Later ones are compared with the last tap that
        // counted, not with the last one made: if tap 1 opens a popup that stays, taps 2 and 3
        // both differ from tap 1 and neither may have an effect.
        const bool counts = !tapped || *tapped == reach;
        const Scene before(_app);
        int presses = 0;
        Handle listener;
        // With nothing under the finger there is no object to listen to, and a tap that counts
        // can't be called lost.
        const bool aims = !reach.target.expired();
        if (aims) {
            listener = reach.target.lock()->touched.connect([&presses](const TouchEvent& touch) {
                presses += touch.phase == TouchPhase::BEGAN ? 1 : 0;
            });
        }
        touch(TouchPhase::BEGAN, point);
        touch(TouchPhase::ENDED, point);
        // A tap that counts must have begun a touch on its target.
        if (counts && aims && presses == 0) {
            throw std::runtime_error(fmt::format("tap {} of {} was lost", tap + 1, taps));
        }
        // One that doesn't count must neither touch its target nor change the scene. After a quit
        // the scene is no longer looked at.
        if (!counts && (presses > 0 || (!_app.hasQuit() && Scene(_app) != before))) {
            throw std::runtime_error("a second press has reached what the tap before changed");
        }
        if (counts) {
            tapped = reach;
        }
    }
}

void Monkey::tapAnywhere() {
    const Point point = anyPoint();
    note("tap " + describe(point));
    tapAt(point);
}

void Monkey::drag() {
    const auto [from, control] = aimAtControl();
    const Point to = anyPoint();
    note(fmt::format("drag from {} to {}", control, describe(to)));
    takeFocus();
    // `_app.drag` sends its touches without passing through `touch`, so the held finger is
    // forgotten here; otherwise a later `liftFinger` would end a touch already over.
    _finger.reset();
    _app.drag(from, to);
}

void Monkey::putFingerDown() {
    const auto [point, control] = aimAtControl();
    note("hold " + control);
    takeFocus();
    touch(TouchPhase::BEGAN, point);
}

void Monkey::moveFinger() {
    const Point point = anyPoint();
    note("move to " + describe(point));
    if (_finger) {
        touch(TouchPhase::MOVED, point);
    } else {
        // Whatever began this touch, the application never heard of it.
        _app.touch(TouchPhase::MOVED, point);
        // Both calls go round `touch`, so `_finger` stays empty, as it should for a touch that had
        // no beginning.
        _app.touch(TouchPhase::ENDED, point);
    }
}

void Monkey::liftFinger() {
    note("let go");
    // Requires a finger that is down: `value` throws otherwise. The point is passed as a copy, so
    // `touch` may empty `_finger` while using it.
    touch(TouchPhase::ENDED, _finger.value());
}

void Monkey::turnWheel() {
    const Point point = anyPoint();
    // Draws 0 to 40 and takes off 20, which gives -20 to 20, no turn included.
    const int notches = _random.below(2 * MOST_NOTCHES + 1) - MOST_NOTCHES;
    note(fmt::format("turn the wheel by {} at {}", notches, describe(point)));
    _app.wheel(point, notches);
}

void Monkey::pressBack() {
    note("press back");
    takeFocus();
    // Looked up before the key is pressed, as the press may take the popup away. While one of
    // these two is there, the key is allowed to do nothing.
    const bool mayIgnore = _app.find<EndMatchPopupView>() != nullptr ||
                           _app.find<WaitingPlayersPopupView>() != nullptr;
    const auto shown = [this] { return std::pair(_app.history(), _app.visibleObjects()); };
    const auto before = shown();
    _app.pressKey(Key::BACK);
    if (!mayIgnore && shown() == before) {
        throw std::runtime_error("the back key does nothing");
    }
}

void Monkey::pressMenu() {
    note("press menu");
    takeFocus();
    _app.pressKey(Key::MENU);
}

void Monkey::toggleFocus() {
    note(_hasFocus ? "lose the focus" : "regain the focus");
    // Changed before the application is told, because the listeners of `watchRun` read it if a
    // turn is played during that call.
    _hasFocus = !_hasFocus;
    _hasFocus ? _app.regainFocus() : _app.loseFocus();
}

void Monkey::tapBackIntoFocus() {
    // The focus is taken away first if need be, so that the tap goes through `tapForFocus`.
    if (_hasFocus) {
        toggleFocus();
    }
    tapControl();
}

void Monkey::waitBriefly() {
    const milliseconds time(_random.below(pick(_random, WAIT_LIMITS_MS)));
    note(fmt::format("wait {} ms", time.count()));
    _app.advance(time);
}

// The next input then comes at the very moment at which something has happened.
void Monkey::waitForNextCalls() {
    const int calls = 1 + _random.below(MOST_CALLS_AWAITED);
    note(fmt::format("wait for {} calls", calls));
    for (int call = 0; call < calls; ++call) {
        // When no call is due the time doesn't advance, and the remaining rounds do no harm.
        _app.advance(Display::current().untilNextCall().value_or(Duration::zero()));
    }
}

// All in one frame, as when the machine has slept.
void Monkey::jumpInTime() {
    // Half of the jumps stay below ten minutes, the other half below six seconds.
    const milliseconds time(_random.below(oneIn(2) ? LONGEST_JUMP_MS : WAIT_LIMITS_MS.back()));
    note(fmt::format("jump by {} ms", time.count()));
    Display::current().advance(time);
}

void Monkey::restart() {
    const std::chrono::hours away(_random.below(MOST_HOURS_AWAY));
    note(fmt::format("start again after {} h", away.count()));
    const auto saved = savedGame();
    // The listeners belong to the bus and the stage of the run that ends, so they go before the
    // restart, and `watchRun` connects new ones after it.
    _listeners.clear();
    if (oneIn(4)) {
        _app.options.device = deviceWithScreen(pick(_random, SCREENS));
        _app.options.standIns = oneIn(2);
    }
    _app.restart(away);
    watchRun();
    if (savedGame() != saved) {
        throw std::runtime_error("the restart has changed the saved game");
    }
}

// What the moves share

void Monkey::touch(TouchPhase phase, Point point) {
    // Holds the last point while the finger is down and nothing once it is lifted. Moves that go
    // round this method must see to `_finger` themselves.
    _finger = phase == TouchPhase::ENDED ? std::nullopt : std::optional(point);
    _app.touch(phase, point);
}

void Monkey::tapAt(Point point) {
    if (!_hasFocus) {
        tapForFocus(point);
        return;
    }
    touch(TouchPhase::BEGAN, point);
    touch(TouchPhase::ENDED, point);
}

// The game only resumes. What the resumed queue does is its own, so the check waits for a still
// one.
void Monkey::tapForFocus(Point point) {
    // Asked before the tap, which sets the queue going again.
    const bool queueIsStill = !_app.bean<CommandQueueManager>().hasWaitingResponses();
    note("which brings the focus back");
    const Scene before(_app);
    // `regainFocus` is not called here, since the press itself is what brings the focus back.
    _hasFocus = true;
    touch(TouchPhase::BEGAN, point);
    touch(TouchPhase::ENDED, point);
    if (queueIsStill && !_app.hasQuit() && Scene(_app) != before) {
        throw std::runtime_error("the tap that brought the focus back has done more");
    }
}

// A window has the focus back by the time it hears of a key, or of a press given by the window
// manager after the click that brought the focus.
void Monkey::takeFocus() {
    // Sets the flag and tells the application only if the focus was away.
    if (!std::exchange(_hasFocus, true)) {
        _app.regainFocus();
    }
}

std::pair<Point, std::string> Monkey::aimAtControl() {
    auto controls = _app.visibleObjects();
    // Half of the time a button that ends the game is left out of the choice, drawn anew for each
    // aim.
    std::erase_if(controls, [this](const DisplayObject* object) {
        return !object->isInteractive() ||
               (std::ranges::count(GAME_ENDERS, object->name) > 0 && oneIn(2));
    });
    // A control with no reachable point, such as a covered one, is dropped and another drawn. Each
    // round removes one, so the loop ends, at worst with a point anywhere on the screen.
    while (!controls.empty()) {
        const DisplayObject* control = pick(_random, controls);
        if (const auto point = _app.reachablePoint(*control)) {
            return {*point, fmt::format("\"{}\" {}", control->name, describe(*point))};
        }
        std::erase(controls, control);
    }
    const Point point = anyPoint();
    return {point, describe(point)};
}

Point Monkey::anyPoint() {
    const Capabilities& device = _app.options.device;
    // The braces fix the order of the two draws, x before y.
    return {_random.next() * device.screenWidth, _random.next() * device.screenHeight};
}

// Watching

void Monkey::watchRun() {
    // `_playedUnseen` is not reset, so a turn played out of sight just before a restart is still
    // reported by the next check.
    _hasFocus = true;
    _finger.reset();
    _journal.installation =
        fmt::format("{}x{}, {} stand-ins", _app.options.device.screenWidth,
                    _app.options.device.screenHeight, _app.options.standIns ? "with" : "without");
    _listeners.push_back(
        _app.bus().on(TableEvent::ADD_END_MATCH_POPUP, [this] { ++_journal.deals; }));
    Stage& stage = Display::current().stage();
    // A popup counts once when it is added and once when it is removed.
    for (Signal<DisplayObject&>* signal : {&stage.added, &stage.removed}) {
        _listeners.push_back(signal->connect([this](DisplayObject& object) {
            _popupChanges += dynamic_cast<const PopupView*>(&object) != nullptr ? 1 : 0;
        }));
    }
    _listeners.push_back(_app.bus().on(ScreenNavigationEvent::NAVIGATE_TO_END_GAME_SCREENS,
                                       [this] { ++_journal.games; }));
    for (const auto play :
         {PlayerSitEvent::START_TIMER, PlayerSitEvent::PASSED_POS, PlayerDeckEvent::PLAYED_CARD}) {
        _listeners.push_back(_app.bus().on(
            play, [this] { _playedUnseen = _playedUnseen || !isInSight(_app, _hasFocus); }));
    }
}

// Moves call this before they act. A line reads like `12 on home/lobby: press back`.
void Monkey::note(std::string_view action) {
    _journal.note(
        fmt::format("{} on {}: {}", _journal.steps, fmt::join(_app.history(), "/"), action));
}

void Monkey::check() {
    if (oneIn(STEPS_PER_PAINT)) {
        std::ignore = _app.frame();
    }
    if (_playedUnseen) {
        throw std::runtime_error("a turn was played while nobody could see it");
    }
    if (const auto faults = brokenInvariants(_app, _hasFocus); !faults.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
    }
    // Cleared only after the checks. `Scene` counts requests in these lines, so two scenes can be
    // compared only within one move, with no check between them.
    _app.logged.lines.clear();
    _app.sounds.clear();
}

} // namespace belote
