/*
 * Reads the standing bid out of the game data and builds the heading and buttons that the contract
 * popups share. StandingContract::of decides whether there is a bid to show; addHeading takes its
 * result and leaves the contract out when there is none. The button makers only join a texture to
 * a localised text, so placing the buttons and giving them an action is left to the caller.
 */
#include "ui/decisions/ContractPopupView.h"

#include "media/LocaleManager.h"
#include "ui/base/ContractBadge.h"
#include "ui/base/GameWords.h"
#include "ui/base/Stacks.h"

namespace belote {
namespace {

// Design points.
constexpr double CAPTION_SIZE = 12;
constexpr double VALUE_SIZE = 24;
constexpr double MAX_NAME_WIDTH = 80;

// The button's own units.
constexpr double BUTTON_TEXT_SIZE = 32;

std::shared_ptr<Button> textButton(std::string_view texture, std::string_view textKey) {
    auto button = BaseView::gameButton(texture);
    button->setText(LocaleManager::getString(textKey),
                    {FontName::CenturyGothic, BUTTON_TEXT_SIZE, platform::WHITE, true});
    return button;
}

// A stored name wins. Without one, the first contract player's seat is looked up, and the name
// stays empty when there is no such player.
std::string holderNameOf(const GameData& gameData, const PlayerPos& playerPos) {
    if (!gameData.contractorName.empty() || gameData.contractPlayers.empty()) {
        return gameData.contractorName;
    }
    const protocol::GamePlayer* holder = playerPos.getPlayerAt(gameData.contractPlayers.front());
    return holder != nullptr ? holder->screenname() : "";
}

} // namespace

std::optional<StandingContract> StandingContract::of(const GameData& gameData,
                                                     const PlayerPos& playerPos) {
    // An unset value and zero both count as no bid.
    const int value = gameData.contractValue.value_or(0);
    if (value <= 0) {
        return std::nullopt;
    }
    // The qualification is needed: inside this struct a bare trumpWord would name the member.
    return StandingContract{value, holderNameOf(gameData, playerPos), belote::trumpWord(gameData)};
}

void ContractPopupView::addHeading(const std::optional<StandingContract>& standing) {
    addTitle(LocaleManager::getString("contract_popup_title"));
    if (standing) {
        const auto caption = label(LocaleManager::getString("contract_popup_previous"),
                                   FontName::CenturyGothic, CAPTION_SIZE, TEXT_COLOR);
        const auto holder =
            label(standing->holderName, FontName::CenturyGothic, CAPTION_SIZE, TEXT_COLOR);
        holder->format.bold = true;
        holder->setWidth(points(MAX_NAME_WIDTH));
        const auto badge = std::make_shared<ContractBadge>("popup_lastContract_bkg_red",
                                                           label(std::to_string(standing->value),
                                                                 FontName::SnappyService,
                                                                 VALUE_SIZE, platform::WHITE),
                                                           trumpIcon(standing->trumpWord));
        titleContent().addChild(rowOf({columnOf({caption, holder}, 0), badge}, contentGap));
        // Measured after the row is added, so that the contract counts towards the size of the
        // title's content.
        measureTitleContent();
    }
    addTitleDiv();
}

std::shared_ptr<Button> ContractPopupView::passButton() {
    return textButton("popup_btn_red", "skip_button");
}

std::shared_ptr<Button> ContractPopupView::doublingButton(std::string_view textKey) {
    return textButton("popup_btn_blue", textKey);
}

} // namespace belote
