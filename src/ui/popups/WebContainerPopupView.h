// The web-page popup.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

class WebContainerPopupView : public PopupView {};

} // namespace belote
