// The continue-or-new popup.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

class NewGamePopupView : public PopupView {};

} // namespace belote
