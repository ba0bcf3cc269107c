// The waiting popup.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

class WaitingPlayersPopupView : public PopupView {};

} // namespace belote
