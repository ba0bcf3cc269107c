// The settings menu: a full-screen list, opened from the home screen and the lobby.
#pragma once

#include "platform/controls/GroupedList.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/wiring/Wiring.h"
#include "ui/base/BaseView.h"

namespace belote {

/// The ids of the list's rows.
enum class SettingsRow { LIKE, FEEDBACK, RULES, SINGLE_PLAYER, TUTORIAL, SOUND, PRIVACY, VERSION };

class IOptionsApplicationView : public virtual IBaseView {
public:
    [[nodiscard]] virtual platform::GroupedList& groupList() const = 0;
    [[nodiscard]] virtual platform::ToggleSwitch& soundToggle() const = 0;
    [[nodiscard]] virtual Button& backButton() const = 0;
};

/// It builds itself when it is added, before its mediator hears of it.
class OptionsApplicationView : public BaseView,
                               public platform::Bean,
                               public virtual IOptionsApplicationView {
public:
    void postConstruct() override;

    [[nodiscard]] platform::GroupedList& groupList() const override { return *_groupList; }
    [[nodiscard]] platform::ToggleSwitch& soundToggle() const override { return *_soundToggle; }
    [[nodiscard]] Button& backButton() const override { return *_backButton; }

private:
    void addHeader();
    void addList();

    std::shared_ptr<platform::GroupedList> _groupList;
    std::shared_ptr<platform::ToggleSwitch> _soundToggle;
    std::shared_ptr<Button> _backButton;
};

} // namespace belote
