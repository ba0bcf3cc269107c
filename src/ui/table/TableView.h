// The table.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class TableView : public BaseView {};

} // namespace belote
