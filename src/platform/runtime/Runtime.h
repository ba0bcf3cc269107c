// One run of the application: its clock, its luck, its folders, its devices and its single objects.
#pragma once

#include "platform/core/RandomSource.h"
#include "platform/core/Registry.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"
#include "platform/runtime/Devices.h"

#include <map>

namespace platform {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device as the application sees it. The screen keeps its size for the whole run.
struct Capabilities {
    int screenWidth = 720;
    int screenHeight = 1280;
    int screenDpi = 320;
    std::string language = "fr";
    std::string manufacturer;
    std::string os;
    std::string cpuArchitecture;
    bool isDebugger = false;
};

struct ApplicationDescriptor {
    std::string name;
    std::string versionNumber;
};

struct RuntimeOptions {
    /// The installed files: atlases, fonts, sounds, texts and pages.
    std::filesystem::path applicationDir;
    /// The user's files: the stores. It may not exist yet.
    std::filesystem::path dataDir;
    Capabilities capabilities;
    ApplicationDescriptor descriptor;
    /// Account values by the names of their environment variables.
    std::map<std::string, std::string, std::less<>> settings;
    std::uint64_t seed = 0;
    /// The date at which the runtime's clock starts.
    WallTime startTime;
};

enum class Key { BACK = 0x1000016, MENU = 0x1000012 };

/// There is one runtime at a time, made before the application's objects and destroyed after them.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    [[nodiscard]] static Runtime& current();

    /// This run's object of the class, made at first use. Every `getInstance` accessor and every
    /// class-wide value rests on this, so that nothing survives from one run into the next.
    template <class T>
    [[nodiscard]] static T& single() {
        Registry& singles = current()._singles;
        T* object = singles.find<T>();
        return object != nullptr ? *object : singles.add(std::shared_ptr<T>(new T));
    }

    [[nodiscard]] WallTime wallTime() const;

    /// An account value; empty when it is not set.
    [[nodiscard]] std::string setting(std::string_view name) const;

    /// While the handle lives, keys go to this listener in place of `keyPressed` and of the
    /// listeners that captured them earlier.
    Handle captureKeys(std::function<void(Key)> listener);
    void pressKey(Key key);

    /// While the handle lives, something else in the window has the focus: the application does not
    /// get it back with the window's.
    Handle captureFocus();
    void setWindowFocus(bool focused);

    /// Hands a page or a store's page to the system, which shows it over the window.
    void openLink(const std::string& url);

    /// Ends the run once the current work is over.
    void quit() { _exitStatus = _exitStatus.value_or(0); }

    /// Runs a step that the application cannot do without: an error is logged and ends the run.
    void require(const std::function<void()>& step);

    /// Set once the run is to end: 0 after `quit`, 1 after a required step has failed.
    [[nodiscard]] std::optional<int> exitStatus() const { return _exitStatus; }

    const RuntimeOptions options;
    /// Unlike the display's frame clock, these timers run on while the application is out of focus.
    Scheduler timers;
    RandomSource random;
    Devices devices;

    Signal<> activated;
    Signal<> deactivated;
    Signal<Key> keyPressed;
    Signal<> linkOpened;

private:
    struct KeyCapture : Pending {
        std::function<void(Key)> listener;
    };

    std::vector<std::weak_ptr<KeyCapture>> _keyCaptures;
    std::weak_ptr<Pending> _focusCapture;
    std::optional<int> _exitStatus;
    Registry _singles;
};

} // namespace platform
