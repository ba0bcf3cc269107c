/*
 * Runs the application in one process on a clock that moves when it is told to, and plays the part
 * of the finger, the keys and the eyes. Starting builds the runtime, then its devices, then Main,
 * and moves time until the wiring exists; stopping takes them down in the opposite order. Input is
 * handed to the display and followed by an advance of zero, so that work already due runs before
 * the caller looks. Lookups read the tree of visible objects afresh, and a tap on an object first
 * searches for a point where the hit test reaches it. Sounds and links are written down in lists
 * that outlive a restart.
 */
#include "harness/AppHarness.h"

#include "app/Main.h"
#include "app/navigation/ScreenNavigationController.h"
#include "model/UserPreferences.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/LitehtmlWebView.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SdlFontLoader.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/display/Frame.h"
#include "platform/extensions/StandIns.h"
#include "platform/runtime/InlineWorker.h"
#include "platform/runtime/ScreenLimits.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;

// About a sixtieth of a second, the step of the clock while something is animating.
constexpr Duration FRAME_TIME = 16'667us;
// A fixed first date keeps the results of a run from depending on the day it is made.
constexpr WallTime FIRST_DATE = std::chrono::sys_days(std::chrono::January / 1 / 2025);

// Writes down the sounds instead of playing them. The list belongs to the harness and must outlive
// the player; since it is held by reference, the player made by a restart goes on filling the same
// one.
class RecordingSound : public SoundPlayer {
public:
    explicit RecordingSound(std::vector<std::string>& played) : _played(played) {}

    bool load(const std::filesystem::path& file) override { return exists(file); }
    // The stem drops folder and extension: "sounds/deal.mp3" is noted as "deal".
    void play(const std::filesystem::path& file) override { _played.push_back(file.stem()); }
    void stopAll() override {}

private:
    std::vector<std::string>& _played;
};

// Notes a link instead of opening it, in a list that the harness owns and that must outlive this
// object.
class RecordingSystem : public System {
public:
    explicit RecordingSystem(std::vector<std::string>& opened) : _opened(opened) {}

    void openLink(const std::string& url) override { _opened.push_back(url); }
    void keepAwake() override {}

private:
    std::vector<std::string>& _opened;
};

// A parent is listed before its children and siblings in their order, so a later object lies above
// an earlier one; the lookups count on this. A hidden object takes its whole subtree with it, and
// the parent passed in is not listed itself.
void collectVisible(const Sprite& parent, std::vector<DisplayObject*>& objects) {
    for (const auto& child : parent.children()) {
        if (child->visible) {
            objects.push_back(child.get());
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
                collectVisible(*sprite, objects);
            }
        }
    }
}

// Climbs the parents until it meets the ancestor or runs out. An object counts as within itself,
// and null as within nothing.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    return object != nullptr && (object == &ancestor || isWithin(object->parent(), ancestor));
}

// The transform to the root gives stage units, and the stage's scale then turns them into screen
// pixels. The object must be on a stage; reachablePoint tests that before it asks for the bounds.
Matrix toScreen(const DisplayObject& object) {
    return Matrix::scaling(object.stage()->contentScale) * object.transformTo(nullptr);
}

} // namespace

Capabilities deviceWithScreen(std::string_view screen) {
    Capabilities device = HarnessOptions().device;
    // Both numbers must be read, so "720" alone is refused. At most five characters are taken for
    // each, which keeps them within an int: in "100000x5" the first stops at 10000, the next
    // character is not an x, and the size is refused.
    if (std::sscanf(std::string(screen).c_str(), "%5dx%5d", &device.screenWidth,
                    &device.screenHeight) != 2 ||
        device.screenWidth <= 0 || device.screenHeight <= 0) {
        throw std::invalid_argument("A screen is written as 720x1280");
    }
    device.screenDpi = platform::ScreenLimits::defaultDpi(device.screenWidth);
    return device;
}

AppHarness::AppHarness(HarnessOptions harnessOptions) : options(std::move(harnessOptions)) {
    start(FIRST_DATE);
    if (options.tutorialSeen) {
        UserPreferences::tutorialViewed();
    }
}

AppHarness::~AppHarness() {
    stop();
}

void AppHarness::restart(Duration away) {
    // The clock is read before stop, which destroys the runtime that holds it. The time away is
    // cut down to whole milliseconds: 1.9 ms adds 1 ms.
    const auto date = _runtime->wallTime() + std::chrono::floor<std::chrono::milliseconds>(away);
    stop();
    start(date);
}

void AppHarness::start(WallTime date) {
    // Each run gets a seed of its own that can still be reproduced: with a seed of 1, the first
    // run gets 1 and the second 1 + 2^32. The counter belongs to the harness, so it goes on over
    // restarts.
    _runtime.emplace(RuntimeOptions{.applicationDir = platform::host::applicationFolder("belote"),
                                    .dataDir = dataDir(),
                                    .capabilities = options.device,
                                    .descriptor = {"Belote", BELOTE_VERSION},
                                    .settings = options.settings,
                                    .seed = options.seed + (_runs++ << 32U),
                                    .startTime = date});
    _http = std::make_shared<CurlHttpClient>();
    // The devices are put in place before Main is built, so it finds them from its first step. The
    // harness keeps its own share of the HTTP client, to ask it later whether it is busy.
    _runtime->devices = {.worker = std::make_shared<InlineWorker>(),
                         .sound = std::make_shared<RecordingSound>(sounds),
                         .http = _http,
                         .images = std::make_shared<SdlImageDecoder>(),
                         .fonts = std::make_shared<SdlFontLoader>(),
                         .webViews = std::make_shared<LitehtmlWebViewFactory>(),
                         .system = std::make_shared<RecordingSystem>(links)};
    if (options.standIns) {
        installStandIns();
    }
    _main = std::make_unique<Main>();
    // Quitting ends the wait as well, so that a failed start-up is reported with its logged error
    // below rather than as a wait that ran out.
    advanceUntil([this] { return _main->wiring() != nullptr || hasQuit(); });
    if (hasQuit()) {
        throw std::runtime_error("Start-up failed: " + logged.errors.back());
    }
}

// Main goes first, while the runtime that it works on still exists. The screenshotter and the data
// folder are left alone, which lets a restart go on with both.
void AppHarness::stop() {
    _main.reset();
    _http.reset();
    _runtime.reset();
}

// The body runs at least once, so a duration of zero still lets due work happen; the input methods
// rely on that. While something is animating, 40 ms pass as 16.667, 16.667 and 6.666 ms. Otherwise
// the clock jumps to the next due call, or over all that is left when there is none.
void AppHarness::advance(Duration duration) {
    Display& display = Display::current();
    do {
        const Duration untilChange =
            display.isAnimating() ? FRAME_TIME : display.untilNextCall().value_or(duration);
        const Duration step = std::min(duration, untilChange);
        display.advance(step);
        duration -= step;
    } while (duration > Duration::zero());
}

// The condition is tested before any step, so one that already holds moves no time. It throws when
// no call is scheduled, since nothing could then change, or when the next one falls after the
// limit; a call due exactly at the limit still runs.
void AppHarness::advanceUntil(const std::function<bool()>& condition, Duration limit) {
    Display& display = Display::current();
    const Duration end = _runtime->timers.now() + limit;
    while (!condition()) {
        const auto step = display.untilNextCall();
        if (!step || _runtime->timers.now() + *step > end) {
            throw std::runtime_error("What was waited for did not come");
        }
        display.advance(*step);
    }
}

// The advance of zero lets the application take in the answers, which may start new requests,
// hence the loop. The virtual clock stays where it is.
void AppHarness::waitForNetwork() {
    do {
        _http->waitUntilIdle();
        advance({});
    } while (_http->busy());
}

void AppHarness::tap(const Object& object) {
    const auto point = reachablePoint(object);
    if (!point) {
        throw std::runtime_error("No finger can reach \"" + object.name + '"');
    }
    tapAt(*point);
}

void AppHarness::tapAt(Point point) {
    advance(Display::current().untilSeparatePress(point));
    touch(TouchPhase::BEGAN, point);
    touch(TouchPhase::ENDED, point);
}

// The second press goes through holdAt because tapAt would wait until it no longer counted as the
// second of a pair.
void AppHarness::doubleTapAt(Point point, Duration gap) {
    tapAt(point);
    advance(gap);
    holdAt(point, {});
}

// The wait comes between taps, not after the last: three taps every 100 ms are pressed at 0, 100
// and 200 ms.
void AppHarness::tapsAt(Point point, int count, Duration every) {
    for (int tap = 0; tap < count; ++tap) {
        if (tap > 0) {
            advance(every);
        }
        holdAt(point, {});
    }
}

void AppHarness::holdAt(Point point, Duration hold) {
    touch(TouchPhase::BEGAN, point);
    advance(hold);
    touch(TouchPhase::ENDED, point);
}

// The advance of zero runs what the touch has made due without moving the clock, so a gesture
// takes no time of its own.
void AppHarness::touch(TouchPhase phase, Point point) {
    Display::current().touch(phase, point);
    advance({});
}

// The stop at the middle gives the display two moves: from (0, 0) to (100, 40) the finger passes
// (50, 20) before it is lifted at the end.
void AppHarness::drag(Point from, Point to) {
    touch(TouchPhase::BEGAN, from);
    touch(TouchPhase::MOVED, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    touch(TouchPhase::MOVED, to);
    touch(TouchPhase::ENDED, to);
}

void AppHarness::wheel(Point point, double notchesDown) {
    Display::current().wheel(point, notchesDown);
    advance({});
}

void AppHarness::pressKey(Key key) {
    _runtime->pressKey(key);
    advance({});
}

void AppHarness::setFocus(bool focused) {
    Display::current().setWindowFocus(focused);
    advance({});
}

std::vector<DisplayObject*> AppHarness::visibleObjects() const {
    std::vector<Object*> objects;
    // The stage is collected first because the native layer lies above it; the order of the list
    // must stay from the lowest up.
    collectVisible(Display::current().stage(), objects);
    collectVisible(Display::current().nativeLayer(), objects);
    return objects;
}

// Later matches replace earlier ones, which leaves the topmost of each sort. A name wins over a
// text even when the object that shows the text lies higher.
DisplayObject* AppHarness::find(std::string_view nameOrText) const {
    Object* named = nullptr;
    Object* showing = nullptr;
    for (Object* object : visibleObjects()) {
        if (object->name == nameOrText) {
            named = object;
        } else if (auto* field = dynamic_cast<TextField*>(object);
                   field != nullptr && field->text == nameOrText) {
            showing = field;
        }
    }
    return named != nullptr ? named : showing;
}

DisplayObject& AppHarness::get(std::string_view nameOrText) const {
    Object* object = find(nameOrText);
    if (object == nullptr) {
        throw std::runtime_error("\"" + std::string(nameOrText) + "\" is not on the screen");
    }
    return *object;
}

std::vector<DisplayObject*> AppHarness::liveControls() const {
    auto objects = visibleObjects();
    // The interactive test comes first because it spares the others a search that can take 25 hit
    // tests.
    std::erase_if(objects, [this](const Object* object) {
        return !object->isInteractive() || !reachablePoint(*object);
    });
    return objects;
}

Rect AppHarness::screenBounds(const Object& object) const {
    return toScreen(object).apply(object.localBounds());
}

std::optional<Point> AppHarness::reachablePoint(const Object& object) const {
    if (object.stage() == nullptr) {
        return std::nullopt;
    }
    const Display& display = Display::current();
    // Cut to the visible area, so that no point off the screen is tried for an object that is
    // partly beyond it.
    const Rect box = screenBounds(object).intersected(display.nativeLayer().area());
    // The centre first, then towards the edges: a card in a fan shows only a strip of itself.
    constexpr std::array SHARES{0.5, 0.25, 0.75, 0.08, 0.92};
    // The rows are the outer loop: for a box of 100 by 200 at the origin the tries are (50, 100),
    // (25, 100), (75, 100), (8, 100), (92, 100), then (50, 50) and so on.
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            // A button answers for its text, which is not hit itself.
            const Object* hit = box.isEmpty() ? nullptr : display.hitTest(point);
            if (hit != nullptr && (isWithin(hit, object) || isWithin(&object, *hit))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> AppHarness::history() const {
    std::vector<std::string> names;
    for (const auto& entry : bean<ScreenNavigationController>().history()) {
        const char* kind = entry.type == HistoryEntryType::NAV_HISTORY_MENU ? "menu" : "popup";
        names.emplace_back(entry.screens != nullptr ? entry.screens->name : kind);
    }
    return names;
}

Frame AppHarness::frame() const {
    return Display::current().paint(options.device.screenWidth, options.device.screenHeight);
}

void AppHarness::screenshot(const std::filesystem::path& png) {
    // Made at the first picture and kept for the later ones, also over restarts.
    if (!_screenshotter) {
        _screenshotter = std::make_unique<Screenshotter>();
    }
    savePng(_screenshotter->render(frame()), png);
}

// Holds once start has returned, since start waits for the wiring and throws if the application
// quits instead. The reference ends with the next stop, so it must not be kept over a restart.
Wiring& AppHarness::wiring() const {
    return *_main->wiring();
}

} // namespace belote
