// What one screen leaves for the next. None of it is ever reset as a whole, nor saved.
#pragma once

#include "protocol/Forward.h"

#include <string>

namespace belote {

/// The user's intents.
struct UserActionsData {
    /// The variant last chosen or joined; Classic at first.
    protocol::BeloteVariant beloteVariantJoined{};

    // Why the table is being left: a screen sets one, and the answer "lobbyJoined" clears it.
    /// To play the same variant again.
    bool rejoinGame = false;
    /// The game is abandoned: one screen back.
    bool backHome = false;
    /// The screen that leaves navigates by itself.
    bool back = false;

    /// The tutorial was opened from the settings menu, and not ahead of the first game.
    bool optionsTutorial = true;
    bool isTutorial = false;
    /// A full-screen advertisement is due on the next home or lobby screen.
    bool showBanner = false;
};

/// The local player.
struct ProfileData {
    bool profileLoaded = false;
    std::string playerId;
    std::string screenName;
    std::string avatarURL;
    bool vip = false;
};

/// The page of the web-page popup.
struct WebContainerData {
    /// The file name of a page shipped with the application, or else a web address.
    std::string urlPage;
    bool isPageLocal = false;
};

} // namespace belote
