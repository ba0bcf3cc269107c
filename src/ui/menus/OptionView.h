// The in-game options menu.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class OptionView : public BaseView {};

} // namespace belote
