/*
 * Runs the application's settings menu: a list of rows, a sound switch and a back button. A chosen
 * row is lit briefly while follow carries out its action, which opens a page in the web popup,
 * starts the tutorial or opens the store. The view pointer is valid only between onViewAdded and
 * onViewRemoved, and the list handler and its timer depend on it.
 */
#include "ui/menus/OptionsApplicationMediator.h"

#include "model/Const.h"
#include "model/GameEvents.h"
#include "model/ScreenModels.h"
#include "model/UserPreferences.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Url.h"
#include "services/DeviceIdentifier.h"
#include "ui/menus/LocalPages.h"
#include "ui/menus/OptionsApplicationView.h"

namespace belote {
namespace {

using platform::Runtime;

// How long a chosen row stays selected.
constexpr std::chrono::milliseconds HIGHLIGHT_TIME{100};

} // namespace

void AbstractOptionsApplicationMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_webContainerPopupData, _userActions);
}

void AbstractOptionsApplicationMediator::onViewAdded(IOptionsApplicationView& view) {
    _view = &view;
    // The switch shows the opposite of the stored value, and is set before its listener is added,
    // so this cannot count as a tap.
    view.soundToggle().setOn(!UserPreferences::soundDisabled());

    eventMap.add(view.groupList().changed, [this] { onSelectionChanged(); });
    onTap(view.soundToggle().changed, [this] {
        UserPreferences::updateAudio(!UserPreferences::soundDisabled());
        _dispatcher->dispatch(MuteSoundEvent::TOGGLE_SOUND);
    });
    onTap(view.backButton().triggered,
          [this] { _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK); });
}

void AbstractOptionsApplicationMediator::onViewRemoved() {
    eventMap.removeAll();
    // The pending timer would otherwise use _view after it has become null.
    _clearSelection.cancel();
    _view = nullptr;
}

void AbstractOptionsApplicationMediator::onSelectionChanged() {
    // Clearing the selection leaves no row, so a change reported for that does nothing here.
    if (const auto row = _view->groupList().selection()) {
        playClick();
        // Started before the row is followed, because the tutorial row leaves this menu, and
        // onViewRemoved must find the timer in order to cancel it.
        _clearSelection = Runtime::current().timers.after(
            HIGHLIGHT_TIME, [this] { _view->groupList().select(std::nullopt); });
        // The row's index in the list is taken as the enum's value, so both must keep the same
        // order.
        follow(static_cast<SettingsRow>(*row));
    }
}

void AbstractOptionsApplicationMediator::follow(SettingsRow row) {
    switch (row) {
    case SettingsRow::LIKE: doLikeApp(); break;
    // The feedback page has a web address and passes false, whereas the pages shipped with the
    // application pass true.
    case SettingsRow::FEEDBACK: doCallWebPage({feedbackAddress().value_or(""), false}); break;
    case SettingsRow::RULES: doCallWebPage({LocalPages::RULES, true}); break;
    case SettingsRow::SINGLE_PLAYER: doCallWebPage({LocalPages::SINGLE_PLAYER, true}); break;
    case SettingsRow::PRIVACY: doCallWebPage({LocalPages::PRIVACY, true}); break;
    case SettingsRow::TUTORIAL: startTutorial(); break;
    // The sound row works through its own switch.
    case SettingsRow::SOUND:
    case SettingsRow::VERSION: break;
    }
}

void AbstractOptionsApplicationMediator::doCallWebPage(WebContainerData page) {
    *_webContainerPopupData = std::move(page);
    // Sent after the page has been stored, so that the popup can find it when it opens.
    _dispatcher->dispatch(PopupEvent::OPEN, PopupType::WEB_VIEW_POPUP);
}

void AbstractOptionsApplicationMediator::startTutorial() {
    // Both flags are set before any event goes out. This one tells the tutorial apart from one
    // started in the lobby.
    _userActions->optionsTutorial = true;
    _userActions->isTutorial = true;
    // The menu is left first, so that the tutorial does not open on top of it.
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATE_TO_TUTORIAL_SCREENS);
}

std::optional<std::string> AbstractOptionsApplicationMediator::feedbackAddress() const {
    const platform::Capabilities& device = Runtime::current().options.capabilities;
    const std::string dimensions =
        std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight);
    // Encoding the fields keeps characters such as & or spaces in a value from breaking the query.
    const platform::UrlFields fields{
        {"action", "init"},       {"game", Const::GAME_NAME}, {"lang", "fr_FR"},
        {"appName", application}, {"deviceModel", device.os}, {"deviceDimensions", dimensions},
        {"deviceId", udid},       {"osVersion", device.os},   {"appVersion", appVersion}};
    return Const::webAddress("/mobile/feedback/send.do?" + platform::encodeQuery(fields));
}

void OptionsApplicationMediator::wire(platform::Wiring& wiring) {
    AbstractOptionsApplicationMediator::wire(wiring);
    wiring.mediate<OptionsApplicationView>(*this);
}

void OptionsApplicationMediator::viewAdded(OptionsApplicationView& view) {
    // These three go into the feedback address, so they are filled before the rows can be tapped.
    application = Const::APPLICATION;
    appVersion = Const::getAppVersion();
    udid = deviceIdentifier();
    onViewAdded(view);
}

void OptionsApplicationMediator::doLikeApp() {
    // The market scheme is handled by the store application on Android.
    Runtime::current().openLink("market://details?id=" +
                                platform::percentEncode(Const::storeAppId()));
}

} // namespace belote
