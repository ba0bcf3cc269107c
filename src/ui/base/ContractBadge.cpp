/*
 * Puts a value and a trump picture side by side on a plate, measuring everything from the plate.
 */
#include "ui/base/ContractBadge.h"

namespace belote {

ContractBadge::ContractBadge(std::string_view plateTexture, std::shared_ptr<Label> value,
                             std::string_view trumpTexture) {
    const Rect plate = addChild(gameImage(plateTexture))->bounds();
    // A 150 by 50 plate leaves 100 for the value, with the trump centred at 125.
    const double valueWidth = plate.width - plate.height;
    const double middle = plate.height / 2;
    value->setWidth(valueWidth);
    addChild(std::move(value))->centreOn({valueWidth / 2, middle});
    addChild(gameImage(trumpTexture))->centreOn({valueWidth + middle, middle});
}

} // namespace belote
