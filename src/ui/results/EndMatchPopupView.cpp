/*
 * Stacks the popup's content from top to bottom around one running offset, _nextY: append centres
 * an item there and moves the offset past it. addTeamInfo has to come before the contract, scores
 * and total, because it fixes the column widths they are laid out with. addScores notes where the
 * table begins, and setMatchWinner later covers everything from there down to the current offset.
 * The countdown's label is kept so that its number can change after showPopup has measured and
 * drawn the whole.
 */
#include "ui/results/EndMatchPopupView.h"

#include "media/LocaleManager.h"
#include "ui/base/ContractBadge.h"
#include "ui/base/Stacks.h"

#include <algorithm>

namespace belote {
namespace {

constexpr Rect HIGHLIGHT_GRID{1, 1, 8, 8};
/// How far the mark of a coinche is raised, as a share of the badge's height.
constexpr double MARK_RISE = 1.0 / 8;
constexpr int FIRST_TWO_DIGIT_NUMBER = 10;

// Design points.
constexpr double RESULT_SUBTITLE_SIZE = 18;
constexpr double CONTRACT_VALUE_SIZE = 18;
constexpr double COUNTDOWN_SIZE = 16;

} // namespace

// Nothing here moves _nextY, so the title takes no room in the stack that append builds. An empty
// subtitle adds no line, but the divider is added either way.
void EndMatchPopupView::addTitleContent(std::string title, std::string subtitle) {
    addTitle(std::move(title), platform::HAlign::CENTER);
    if (!subtitle.empty()) {
        addSubtitle(std::move(subtitle), RESULT_SUBTITLE_SIZE);
    }
    addTitleDiv();
}

void EndMatchPopupView::addTeamInfo(std::string_view ourTeam, std::string_view theirTeam) {
    const auto ourLine = gameImage(ourTeam);
    const auto theirLine = gameImage(theirTeam);
    _columns = {std::min(ourLine->width(), theirLine->width()), contentGap};
    ourLine->setWidth(_columns.width);
    theirLine->setWidth(_columns.width);

    const auto heads =
        content().addChild(rowOf({columnOf({gameImage("endround_we"), ourLine}, 0),
                                  columnOf({gameImage("endround_them"), theirLine}, 0)},
                                 _columns.gap));
    // The row holds only the two teams' heads, so it begins at the second column and leaves the
    // first free for captions.
    heads->x = _columns.left(ScoreColumns::OURS);
    // The heads do not go through append, so the offset is set outright here, with two gaps
    // beneath them.
    _nextY = heads->height() + 2 * contentGap;
}

// The badge goes in the column of the team that holds the contract, and it alone moves the offset
// on. The caption and the mark are placed from the badge's bounds afterwards.
void EndMatchPopupView::addContractInfo(bool playerHasContract, std::string value,
                                        std::string_view trumpTexture, bool hasCoinche,
                                        bool hasSurcoinche) {
    const Rect badge =
        append(std::make_shared<ContractBadge>("endround_contract_bkg",
                                               label(std::move(value), FontName::CenturyGothic,
                                                     CONTRACT_VALUE_SIZE, TEXT_COLOR),
                                               trumpTexture),
               _columns.middle(ScoreColumns::ofTeam(playerHasContract)));
    _nextY += contentGap;

    const auto caption = content().add<ScoreListDisplay>(_columns, ScoreListDisplay::ROW);
    // An odd index makes setData hide the band, so the caption stands without a background.
    constexpr std::size_t UNSTRIPED = 1;
    caption->setData({.scoreLabel = LocaleManager::getString("contract_popup_title")}, UNSTRIPED);
    caption->y = badge.centre().y - caption->height() / 2;

    // A surcoinche takes precedence when both flags are set. The mark is centred on the badge's
    // left edge, slightly above its middle: 5 units higher for a badge 40 high.
    if (hasCoinche || hasSurcoinche) {
        content()
            .addChild(gameImage(hasSurcoinche ? "endround_icon_x4" : "endround_icon_x2"))
            ->centreOn({badge.x, badge.centre().y - badge.height * MARK_RISE});
    }
}

void EndMatchPopupView::addScores(const std::vector<ScoreItem>& items) {
    // The columns are captured by value, so the rows the list makes later do not depend on this
    // view.
    const auto makeRow = [columns = _columns] {
        return std::make_shared<ScoreListDisplay>(columns, ScoreListDisplay::ROW);
    };
    // One row is built here merely to learn the height that the list needs for its rows.
    const auto table = std::make_shared<platform::List<ScoreItem>>(makeRow()->height(), makeRow);
    table->setItems(items);
    // The height is read after setItems, when the content already holds the rows, so the list is
    // as tall as they are.
    table->setSize(_columns.totalWidth(), table->content().height());
    _scoresTop = append(table, _columns.totalWidth() / 2).y;
}

void EndMatchPopupView::addScoreTotal(std::string ourScore, std::string theirScore) {
    const auto line = std::make_shared<ScoreListDisplay>(_columns, ScoreListDisplay::FINAL_SCORE);
    // Index 0 is even, which keeps the band of the total visible.
    line->setData({LocaleManager::getString("end_game_popup_score_label"), std::move(ourScore),
                   std::move(theirScore)},
                  0);
    append(line, _columns.totalWidth() / 2);
}

// Call this after addScores and addScoreTotal but before addNextRoundCoutdown, which moves the
// offset on and would stretch the highlight over the countdown. With the scores beginning at 200
// and the offset at 360, the highlight is 160 high. It leaves the offset alone.
void EndMatchPopupView::setMatchWinner(std::string_view winnerTexture, bool playerTeamWinner) {
    const auto highlight = content().addChild(gameScale9Image(winnerTexture, HIGHLIGHT_GRID));
    highlight->setPosition({_columns.left(ScoreColumns::ofTeam(playerTeamWinner)), _scoresTop});
    highlight->setSize(_columns.width, _nextY - _scoresTop);
}

void EndMatchPopupView::addNextRoundCoutdown(std::string text) {
    const auto words = [](std::string wording) {
        return label(std::move(wording), FontName::CenturyGothic, COUNTDOWN_SIZE, TEXT_COLOR);
    };
    _countdown = label(LocaleManager::getString("end_game_popup_zero_time"),
                       FontName::SnappyService, COUNTDOWN_SIZE, TEXT_COLOR);
    _nextY += contentGap;
    append(rowOf({words(std::move(text)), _countdown,
                  words(LocaleManager::getString("end_game_popup_seconds"))},
                 contentGap),
           _columns.totalWidth() / 2);
}

// Needs addNextRoundCoutdown first, since the label does not exist before it. A number below ten
// gets the localised padding in front, so 9 is padded and 10 is not.
void EndMatchPopupView::updateCountDown(int seconds) {
    const std::string padding = seconds < FIRST_TWO_DIGIT_NUMBER
                                    ? LocaleManager::getString("game_score_current_points")
                                    : "";
    _countdown->text = padding + std::to_string(seconds);
}

void EndMatchPopupView::showPopup() {
    measureContent();
    drawPopup();
}

// Adds no gap of its own; callers that want one raise _nextY first. An item 40 high at offset 100
// gets its centre at 120 and leaves the offset at 140.
Rect EndMatchPopupView::append(std::shared_ptr<DisplayObject> item, double middleX) {
    item->centreOn({middleX, _nextY + item->height() / 2});
    _nextY += item->height();
    return content().addChild(std::move(item))->bounds();
}

} // namespace belote
