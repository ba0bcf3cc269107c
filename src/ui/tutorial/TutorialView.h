// The tutorial's overlay.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class TutorialView : public BaseView {};

} // namespace belote
