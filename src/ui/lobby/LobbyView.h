// The lobby.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class LobbyView : public BaseView {};

} // namespace belote
