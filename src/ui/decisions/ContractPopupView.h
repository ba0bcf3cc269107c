// What the two popups of the Coinche auction share: the standing contract beside the title, and
// the pass button beside the one that doubles.
#pragma once

#include "ui/base/PopupView.h"

namespace belote {

struct GameData;
class PlayerPos;

/// The highest bid so far.
struct StandingContract {
    /// None before the first bid.
    [[nodiscard]] static std::optional<StandingContract> of(const GameData& gameData,
                                                            const PlayerPos& playerPos);

    int value = 0;
    std::string holderName;
    std::string trumpWord;
};

class ContractPopupView : public PopupView {
protected:
    ContractPopupView() { shadeAlpha = LIGHT_SHADE; }

    /// The title, the contract if one stands, and the divider.
    void addHeading(const std::optional<StandingContract>& standing);

    [[nodiscard]] static std::shared_ptr<Button> passButton();
    [[nodiscard]] static std::shared_ptr<Button> doublingButton(std::string_view textKey);
};

} // namespace belote
