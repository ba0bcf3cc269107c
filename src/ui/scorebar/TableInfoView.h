// The score bar.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class TableInfoView : public BaseView {};

} // namespace belote
