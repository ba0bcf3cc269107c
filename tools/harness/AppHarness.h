// The real application on the virtual clock, without a window, driven as a player would drive it.
#pragma once

#include "platform/core/LogCapture.h"
#include "platform/display/Display.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/wiring/Wiring.h"

namespace platform {
class CurlHttpClient;
class Screenshotter;
} // namespace platform

namespace belote {

class Main;

struct HarnessOptions {
    platform::Capabilities device{.manufacturer = "Harness", .os = "Linux"};
    std::uint64_t seed = 1;
    bool standIns = false;
    /// Starts as a player who has seen the tutorial.
    bool tutorialSeen = true;
    std::map<std::string, std::string, std::less<>> settings;
};

/// A screen size as "WxH", at the density that the game takes by default for it. Sizes that the
/// game refuses are allowed, for the tests of the bars and of the stage.
[[nodiscard]] platform::Capabilities deviceWithScreen(std::string_view screen);

/// Whatever cannot be done as asked, such as a tap on a control that is covered, throws.
class AppHarness {
public:
    using Duration = platform::Duration;
    using Object = platform::DisplayObject;

    /// Starts on an empty data folder and runs until start-up is over.
    explicit AppHarness(HarnessOptions harnessOptions = {});
    ~AppHarness();

    /// Ends the run and begins another on the same data folder, with `options` as they are now.
    /// The date goes on from where it was, plus the time away.
    void restart(Duration away = {});
    [[nodiscard]] bool hasQuit() const { return _runtime->exitStatus().has_value(); }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return _dataDir.path(); }

    /// Moves time on, frame by frame while something moves.
    void advance(Duration duration);

    /// Moves time from one due call to the next until the condition holds.
    void advanceUntil(const std::function<bool()>& condition,
                      Duration limit = std::chrono::minutes(2));

    /// Lets the real HTTP requests under way finish, and those that they start.
    void waitForNetwork();

    /// Taps the object at a place on the screen where a finger reaches it.
    void tap(const Object& object);

    /// Taps the topmost object of that name, or else that shows that text.
    void tap(std::string_view nameOrText) { tap(get(nameOrText)); }

    /// In screen pixels. A tap is made on purpose: where a press would be taken for the second of
    /// a double tap, it first waits as long as a player who means it.
    void tapAt(platform::Point point);
    /// Two taps at one place, the second pressed that long after the first is lifted.
    void doubleTapAt(platform::Point point, Duration gap);
    /// At a player's rhythm, waiting out nothing: that many taps at one place, one every `every`.
    void tapsAt(platform::Point point, int count, Duration every);
    /// A press held that long, waiting out nothing before it.
    void holdAt(platform::Point point, Duration hold);
    void touch(platform::TouchPhase phase, platform::Point point);
    void drag(platform::Point from, platform::Point to);
    void wheel(platform::Point point, double notchesDown);

    void pressKey(platform::Key key);
    /// The focus as another window takes it and gives it back. While it is lost, a press gives it
    /// back, and only that.
    void loseFocus() { setFocus(false); }
    void regainFocus() { setFocus(true); }

    /// Every visible object, on the stage and on the native layer, from the lowest up.
    [[nodiscard]] std::vector<Object*> visibleObjects() const;

    template <class T>
    [[nodiscard]] std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Object* object : visibleObjects()) {
            if (auto* match = dynamic_cast<T*>(object)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The topmost visible object of the class; null when there is none.
    template <class T>
    [[nodiscard]] T* find() const {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }

    /// The topmost visible object of that name, or else that shows that text; null for none.
    [[nodiscard]] Object* find(std::string_view nameOrText) const;
    [[nodiscard]] Object& get(std::string_view nameOrText) const;
    [[nodiscard]] bool shows(std::string_view nameOrText) const {
        return find(nameOrText) != nullptr;
    }

    /// The objects that react to a tap and that a finger can reach.
    [[nodiscard]] std::vector<Object*> liveControls() const;

    // In screen pixels.
    [[nodiscard]] platform::Rect screenBounds(const Object& object) const;
    [[nodiscard]] std::optional<platform::Point> reachablePoint(const Object& object) const;

    /// The names of the history's screens, and "menu" or "popup" for its other entries.
    [[nodiscard]] std::vector<std::string> history() const;

    template <class T>
    [[nodiscard]] T& bean() const {
        return wiring().get<T>();
    }
    [[nodiscard]] platform::EventBus& bus() const { return wiring().bus(); }

    [[nodiscard]] platform::Frame frame() const;
    void screenshot(const std::filesystem::path& png);

    HarnessOptions options;
    platform::LogCapture logged;
    /// The names of the sound files played and the links opened, in order.
    std::vector<std::string> sounds;
    std::vector<std::string> links;

private:
    void start(platform::WallTime date);
    void stop();
    void setFocus(bool focused);
    [[nodiscard]] platform::Wiring& wiring() const;

    platform::TemporaryFolder _dataDir;
    std::uint64_t _runs = 0;
    std::optional<platform::Runtime> _runtime;
    std::shared_ptr<platform::CurlHttpClient> _http;
    std::unique_ptr<Main> _main;
    std::unique_ptr<platform::Screenshotter> _screenshotter;
};

} // namespace belote
