// The abandon popup.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

class AbandonGamePopupView : public PopupView {};

} // namespace belote
