/*
 * Shows a background and a progress bar while the assets load, then turns itself into the root of
 * the game's views. `start` queues the loading, `onProgress` moves the bar and, when all is
 * loaded, schedules `finishStartUp` after a short pause. That clears the loading screen, builds
 * the wiring and sets up the rating prompt. `shutDown` ends it all.
 */
#include "app/shell/DisplayRoot.h"

#include "app/pipeline/CommandPipelineConfig.h"
#include "app/pipeline/ModelConfig.h"
#include "app/pipeline/OfflineMatchConfig.h"
#include "app/shell/ControllerConfig.h"
#include "app/shell/DeviceInfo.h"
#include "app/shell/MediatorsConfig.h"
#include "media/FontsManagerUtils.h"
#include "media/GameAssets.h"
#include "media/LocaleManager.h"
#include "model/Const.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/wiring/ViewManager.h"
#include "services/AnalyticsController.h"
#include "services/FacebookShare.h"
#include "services/PushController.h"
#include "services/ReviewBoxHelper.h"

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr int BAR_HEIGHT = 10;
/// Where the bar ends, as a share of the stage's height.
constexpr double BAR_BOTTOM = 0.9;
/// Lets the full bar be seen.
constexpr Duration PAUSE_WHEN_LOADED = 150ms;

// The texts come from the locale, so the language must be set by now, as `Main` does before it
// creates the root. The iOS identifier is filled in only on iOS.
void setUpRatePrompt() {
    ReviewBoxConfig config;
    config.coolDownInDaysToShowBox = 1;
    config.minDaysToShowBox = 5;
    config.minEventsCountToShowBox = 0;
    config.minLaunchAppToShowBox = 1;
    if (DeviceInfo::isIOS()) {
        config.iosAppId = Const::iosAppId();
    }
    config.title = LocaleManager::getString("rate_dialog_title");
    config.message = LocaleManager::getString("rate_dialog_message");
    config.rateNowLabel = LocaleManager::getString("rate_dialog_now");
    config.declineLabel = LocaleManager::getString("rate_dialog_not_now");
    config.neverAgainLabel = LocaleManager::getString("rate_dialog_never");
    ReviewBoxHelper::init(config, nullptr);
    ReviewBoxHelper::onLaunch();
}

} // namespace

DisplayRoot::DisplayRoot() {
    AnalyticsController::init(Const::analyticsCode(), Const::GAME_NAME, Const::getAppVersion());
}

void DisplayRoot::start(TexturePtr background) {
    // The root must already be on the stage, because the layout is taken from the stage's size.
    const Size size = stage()->size;
    add<Image>(std::move(background))->setSize(size.width, size.height);

    const int barWidth = static_cast<int>(size.width / 2);
    _progressBar = add<ProgressBar>(barWidth, BAR_HEIGHT);
    // On a stage of 180x320 the bar is 90 wide, starts at x 45 and y 278, and ends at 288, nine
    // tenths of the height.
    _progressBar->setPosition({(size.width - barWidth) / 2, size.height * BAR_BOTTOM - BAR_HEIGHT});

    GameAssets::assetManager().loadQueue([this](double ratio) { onProgress(ratio); });
}

void DisplayRoot::shutDown() {
    // The wiring goes first, while this root, which its `ViewManager` was given, is still in
    // place.
    _wiring.reset();
    removeFromParent(true);
}

void DisplayRoot::onProgress(double ratio) {
    _progressBar->setRatio(ratio);
    // Start-up goes on only at exactly 1; smaller ratios just move the bar.
    if (ratio == 1) {
        _pause = Display::current().clock.after(
            PAUSE_WHEN_LOADED, [this] { Runtime::current().require([this] { finishStartUp(); }); });
    }
}

void DisplayRoot::finishStartUp() {
    FontsManagerUtils::registerFonts();
    startSocialNetwork();
    // The background and the bar must go before `buildWiring`, which hands this root over to the
    // views of the game.
    removeChildren();
    _progressBar.reset();
    PushController::instance().initialize();
    buildWiring();
    Runtime::current().devices.system->keepAwake();
    setUpRatePrompt();
}

void DisplayRoot::buildWiring() {
    _wiring = std::make_unique<Wiring>();
    ControllerConfig::addBeans(*_wiring);
    MediatorsConfig::addBeans(*_wiring);
    ModelConfig::addBeans(*_wiring);
    _wiring->add<ViewManager>(*this);
    CommandPipelineConfig::addBeans(*_wiring);
    OfflineMatchConfig::addBeans(*_wiring);
    // `build` comes last, when every provider has added its beans, since beans of one provider
    // need those of another.
    _wiring->build();
}

} // namespace belote
