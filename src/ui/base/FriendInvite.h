// The invitation that the home screen and the lobby both offer: its button, and its dialog.
#pragma once

#include "platform/display/Button.h"
#include "services/FacebookShare.h"

namespace belote {

[[nodiscard]] std::shared_ptr<platform::Button> inviteButton();

/// A login or a dialog that is under way is given up when the object goes.
class FriendInvite {
public:
    FriendInvite();

    void open();

private:
    FacebookShare _facebookShare;
};

} // namespace belote
