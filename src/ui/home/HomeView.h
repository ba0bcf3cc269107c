// The home screen.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class HomeView : public BaseView {};

} // namespace belote
