/*
 * Brings up the game behind a splash picture. The constructor puts the splash on the native layer,
 * creates the assets, scales the stage, sets the language and leaves the making of the root to a
 * timer with no delay. That callback adds the root to the stage, gives it the splash's texture and
 * starts the display. The destructor shuts down the root, if there is one.
 */
#include "app/Main.h"

#include "app/shell/DisplayRoot.h"
#include "media/GameAssets.h"
#include "media/LocaleManager.h"
#include "model/Const.h"
#include "platform/display/Display.h"
#include "platform/runtime/Pictures.h"
#include "platform/runtime/Runtime.h"
#include "services/InstallationAudit.h"

#include <algorithm>

namespace belote {
namespace {

using namespace platform;

/// The stage fits inside this box and touches it on one side, so one layout serves every screen.
constexpr Size BASE_SIZE{240, 320};

void fitStageToScreen(Stage& stage, Size screen) {
    // The larger ratio wins, so neither side of the stage exceeds the box. A 720x1280 screen gives
    // 3 and 4, hence a scale of 4 and a stage of 180x320.
    stage.contentScale = std::max(screen.width / BASE_SIZE.width, screen.height / BASE_SIZE.height);
    stage.size = {screen.width / stage.contentScale, screen.height / stage.contentScale};
}

void startLocale() {
    LocaleManager::initLocaleManager();
    LocaleManager::setBundleName("resources");
    LocaleManager::addBundle(Const::GAME_LANGUAGE);
    LocaleManager::setLanguage(Const::GAME_LANGUAGE);
}

} // namespace

Main::Main() {
    Runtime& runtime = Runtime::current();
    Display& display = Display::current();
    const Size screen = display.nativeLayer().size;

    _splash = display.nativeLayer().add<Image>(
        Texture::fromBitmap(loadPicture(runtime.options.applicationDir / "splash.qoi")));
    _splash->setSize(screen.width, screen.height);

    GameAssets::create();
    fitStageToScreen(display.stage(), screen);
    startLocale();
    InstallationAudit::instance().registerAppStartup(Const::APPLICATION);

    _rootCreation = runtime.timers.after(Duration::zero(), [this] { createRoot(); });
}

Main::~Main() {
    if (_root) {
        _root->shutDown();
    }
}

Wiring* Main::wiring() const {
    return _root ? _root->wiring() : nullptr;
}

void Main::createRoot() {
    Display& display = Display::current();
    _root = display.stage().add<DisplayRoot>();
    // The texture is read before `removeSplash`, which leaves `_splash` null.
    _root->start(_splash->texture);
    removeSplash();
    display.start();
}

void Main::removeSplash() {
    std::exchange(_splash, nullptr)->removeFromParent();
}

} // namespace belote
