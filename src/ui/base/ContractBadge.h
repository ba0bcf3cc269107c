// A Coinche contract on a plate: its value, and its trump in a square at the right end.
#pragma once

#include "ui/base/BaseView.h"

namespace belote {

class ContractBadge : public BaseView {
public:
    ContractBadge(std::string_view plateTexture, std::shared_ptr<Label> value,
                  std::string_view trumpTexture);
};

} // namespace belote
