// The end-of-game screen.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class EndGameView : public BaseView {};

} // namespace belote
