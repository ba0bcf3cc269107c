// The one object that shows and takes away screens, menus and coded popups. It keeps the history,
// hands out the hardware keys and pauses the game while the application is out of focus.
#pragma once

#include "app/navigation/BeloteScreens.h"
#include "model/NavigationEvents.h"
#include "platform/runtime/Runtime.h"
#include "platform/wiring/ViewManager.h"

namespace belote {

class CommandQueueManager;

class ScreenNavigationController : public platform::Bean {
public:
    using View = std::shared_ptr<platform::DisplayObject>;

    struct HistoryEntry {
        HistoryEntryType type;
        /// Of a screen entry, which is built anew when going back reaches it.
        const ScreenSet* screens = nullptr;
        /// Of a menu or popup entry.
        View view;
        /// Who gets the back key, and the menu key, while this entry is on top.
        const Bean* navigationHistoryOverride = nullptr;
        const Bean* optionsMenuOverride = nullptr;
    };

    void wire(platform::Wiring& wiring) override;
    void postConstruct() override;

    /// From the home screen up. Menus and popups stand in the order in which the player sees them.
    [[nodiscard]] const std::vector<HistoryEntry>& history() const { return _viewsAddedHistory; }

private:
    struct OpenPopup {
        PopupType type;
        View view;
    };

    enum class Rebuild { NO, YES };

    void navigateTo(const ScreenSet& screens);
    void navigateToGame();
    void navigateToEndGame();
    void showViews(const ScreenSet& screens);
    void show(const View& view);
    void takeAway(platform::DisplayObject& view, bool dispose);
    void setScreenTouchable(bool touchable);

    void openMenu(const View& view);
    void closeMenu();
    void open(PopupType type);
    void sinkBelowThePlayersLayers(const View& popup);
    [[nodiscard]] bool staysOnTop(const View& view) const;
    void closePopup(const View& view);

    void push(HistoryEntry entry);
    void popViewsFromHistory(Rebuild rebuild);
    void navigationHistoryBackStart();
    void removeMenuHistory();
    void removePopupHistory();
    void dropEntryOf(const View& view, std::string_view logTag);
    void claim(const Bean* HistoryEntry::*key, const Bean* claimant);

    void onKey(platform::Key key);
    void suspend();
    void resume();

    platform::EventBus* _dispatcher = nullptr;
    platform::ViewManager* _viewManager = nullptr;
    CommandQueueManager* _commandQueue = nullptr;
    std::vector<platform::Handle> _runtimeListeners;

    std::vector<HistoryEntry> _viewsAddedHistory;
    /// The views of the screen now shown.
    std::vector<View> _viewsAdded;
    std::vector<OpenPopup> _popUpsAdded;
    View _menuAdded;
    bool _blockNativeButton = false;
};

} // namespace belote
