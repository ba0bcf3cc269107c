// The settings menu.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class OptionsApplicationView : public BaseView {};

} // namespace belote
