// The logic of the settings menu: where each row leads, and the sound switch.
#pragma once

#include "ui/base/BaseMediator.h"

#include <optional>
#include <string>

namespace belote {

class IOptionsApplicationView;
class OptionsApplicationView;
enum class SettingsRow;
struct UserActionsData;
struct WebContainerData;

class AbstractOptionsApplicationMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;

protected:
    void onViewAdded(IOptionsApplicationView& view);
    void onViewRemoved();

    /// Opens the game's page in the store.
    virtual void doLikeApp() = 0;

    // What the feedback page is told.
    std::string application;
    std::string appVersion;
    std::string udid;

private:
    void onSelectionChanged();
    void follow(SettingsRow row);
    void doCallWebPage(WebContainerData page);
    void startTutorial();
    [[nodiscard]] std::optional<std::string> feedbackAddress() const;

    WebContainerData* _webContainerPopupData = nullptr;
    UserActionsData* _userActions = nullptr;
    IOptionsApplicationView* _view = nullptr;
    platform::Handle _clearSelection;
};

class OptionsApplicationMediator : public AbstractOptionsApplicationMediator {
public:
    void wire(platform::Wiring& wiring) override;
    void viewAdded(OptionsApplicationView& view);
    void viewRemoved(OptionsApplicationView& /*view*/) { onViewRemoved(); }

private:
    void doLikeApp() override;
};

} // namespace belote
