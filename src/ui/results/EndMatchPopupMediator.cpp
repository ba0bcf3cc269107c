/*
 * Fills the popup that sums up a deal. The view is only remembered when it is added; its content
 * waits for the score update, upon which updatePopupScores() works out the outcome, hands over
 * titles, teams, contract, rows and totals, starts the countdown and shows the popup. The base
 * class owns this flow, and the derived one supplies the wording and the rows. The native button
 * stays blocked from the adding of the view to its removal.
 */
#include "ui/results/EndMatchPopupMediator.h"

#include "media/LocaleManager.h"
#include "model/GameEvents.h"
#include "platform/runtime/Runtime.h"
#include "ui/base/GameWords.h"

#include <algorithm>

namespace belote {
namespace {

using namespace std::chrono_literals;

constexpr int COUNTDOWN_SECONDS = 5;

std::string text(std::string_view key) {
    return LocaleManager::getString(key);
}

} // namespace

void AbstractEndMatchPopupMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_playerPos, _model, _gameData);
    wiring.handle(TableInfoEvent::UPDATE_SCORE, [this] { updatePopupScores(); });
}

void AbstractEndMatchPopupMediator::onViewAdded(IEndMatchPopupView& view) {
    _dispatcher->dispatch(ScreenNavigationEvent::BLOCK_NATIVE_BUTTON);
    _view = &view;
}

void AbstractEndMatchPopupMediator::onViewRemoved() {
    _dispatcher->dispatch(ScreenNavigationEvent::UNBLOCK_NATIVE_BUTTON);
    _model->dispose();
    // Each tick writes to the view, so the timer has to stop before the pointer is cleared.
    _countdownTimer.cancel();
    std::exchange(_view, nullptr)->dispose();
}

void AbstractEndMatchPopupMediator::updatePopupScores() {
    // Scores may be updated with no popup up, and an active countdown means this one is already
    // filled; a second pass would add its content twice.
    if (_view == nullptr || _countdownTimer.active()) {
        return;
    }
    const Outcome outcome = dealOutcome();
    auto [title, subtitle] = endMatchTitle(outcome, myTeamTrump());
    _view->addTitleContent(std::move(title), std::move(subtitle));
    _view->addTeamInfo("endround_line_" + teamColor(ourSeat()),
                       "endround_line_" + teamColor(theirSeat()));
    // A deal without a contract shows no contract line.
    if (const auto contract = contractValue()) {
        _view->addContractInfo(myTeamTrump(), std::to_string(*contract),
                               trumpIcon(trumpWord(*_gameData)), _gameData->coinche,
                               _gameData->surcoinche);
    }
    _view->addScores(scoreItems());
    // These are the getScore() figures, whereas the outcome and the total row use getTotalScore().
    _view->addScoreTotal(std::to_string(_model->getScore(ourSeat())),
                         std::to_string(_model->getScore(theirSeat())));
    // On a tie neither side is marked as the winner.
    if (outcome != Outcome::TIE) {
        const bool won = outcome == Outcome::VICTORY;
        _view->setMatchWinner("endround_winner_" + teamColor(won ? ourSeat() : theirSeat()), won);
    }
    startCountdown();
    _view->showPopup();
}

void AbstractEndMatchPopupMediator::startCountdown() {
    _seconds = COUNTDOWN_SECONDS;
    _view->addNextRoundCoutdown(getNextRoundText());
    _view->updateCountDown(_seconds);
    // The first number is shown at once, so the view gets 5, then 4, 3, 2, 1 and 0 a second apart.
    // Later ticks stay at 0, as the timer runs until the view is removed.
    _countdownTimer = platform::Runtime::current().timers.every(1s, [this] {
        _seconds = std::max(_seconds - 1, 0);
        _view->updateCountDown(_seconds);
    });
}

std::optional<int> AbstractEndMatchPopupMediator::contractValue() const {
    // A value counts only if somebody holds the contract. An empty result makes myTeamTrump() look
    // at the trump takers and dealOutcome() compare the two totals.
    return _gameData->contractPlayers.empty() ? std::nullopt : _gameData->contractValue;
}

bool AbstractEndMatchPopupMediator::myTeamTrump() const {
    const auto& takers = contractValue() ? _gameData->contractPlayers : _gameData->trumpPlayers;
    return std::ranges::find(takers, ourSeat()) != takers.end();
}

// With a contract of 100 held by our side, 95 against 67 is a defeat although we have more points;
// held by the other side with 95, it is a victory for us. A contract never ends in a tie. Without
// one, the higher total wins and equal totals tie.
AbstractEndMatchPopupMediator::Outcome AbstractEndMatchPopupMediator::dealOutcome() const {
    const int ours = _model->getTotalScore(ourSeat());
    const int theirs = _model->getTotalScore(theirSeat());
    if (const auto contract = contractValue()) {
        // A contract is made or lost by its holders' total alone.
        const bool won = myTeamTrump() ? ours >= *contract : theirs < *contract;
        return won ? Outcome::VICTORY : Outcome::DEFEAT;
    }
    if (ours == theirs) {
        return Outcome::TIE;
    }
    return ours > theirs ? Outcome::VICTORY : Outcome::DEFEAT;
}

void EndMatchPopupMediator::wire(platform::Wiring& wiring) {
    AbstractEndMatchPopupMediator::wire(wiring);
    wiring.inject(_userActionsData);
    wiring.mediate<EndMatchPopupView>(*this);
}

// The heading follows the outcome, and the line under it also depends on who took: a victory reads
// as our objective met if we did, or as the opponents' failure if they did. A tie has no second
// line.
EndMatchPopupMediator::Heading EndMatchPopupMediator::endMatchTitle(Outcome outcome,
                                                                    bool myTeamTrump) const {
    if (outcome == Outcome::TIE) {
        return {text("end_game_tie_label"), ""};
    }
    const std::string theDeal = " " + text("end_match_popup_match_label");
    if (outcome == Outcome::VICTORY) {
        return {text("end_game_victory_label") + theDeal,
                text(myTeamTrump ? "end_match_popup_objective_success"
                                 : "end_match_popup_opponent_fail")};
    }
    return {
        text("end_game_lost_label") + theDeal,
        text(myTeamTrump ? "end_match_popup_objective_fail" : "end_match_popup_opponent_success")};
}

std::vector<ScoreItem> EndMatchPopupMediator::scoreItems() const {
    std::vector<ScoreItem> items;
    // Reads the same figure for both seats, ours first, so the two columns cannot come from
    // different getters.
    const auto add = [&](std::string_view key, int (EndMatchPopupData::*figure)(int) const) {
        items.push_back({text(key), std::to_string((_model->*figure)(ourSeat())),
                         std::to_string((_model->*figure)(theirSeat()))});
    };
    add("end_match_popup_points_label", &EndMatchPopupData::getPlisScore);
    add("end_match_popup_belote_label", &EndMatchPopupData::getBeloteScore);
    // The announce row is left out of the classic variant.
    if (_userActionsData->beloteVariantJoined != protocol::CLASSIC) {
        add("end_match_popup_announce_label", &EndMatchPopupData::getAnnounceScore);
    }
    add("end_match_popup_total_label", &EndMatchPopupData::getTotalScore);
    if (auto bonus = drawBonusItem()) {
        items.push_back(std::move(*bonus));
    }
    return items;
}

std::string EndMatchPopupMediator::getNextRoundText() const {
    return text("end_match_popup_will_begin");
}

std::optional<ScoreItem> EndMatchPopupMediator::drawBonusItem() const {
    // The bonus goes to the higher final score, which in Coinche need not be the deal's winner's.
    const int lead = _model->getScore(ourSeat()) - _model->getScore(theirSeat());
    // With level scores nobody has earned the bonus, so there is no row for it, just as when the
    // bonus is zero.
    if (_model->getBonusScore() <= 0 || lead == 0) {
        return std::nullopt;
    }
    const std::string bonus = std::to_string(_model->getBonusScore());
    const std::string nothing = text("game_score_current_points");
    // With a bonus of 20 and final scores of 120 to 90, our column shows 20 and theirs the
    // placeholder text; at 90 to 120 they swap.
    return ScoreItem{text("end_match_popup_tie_bonus_label"), lead > 0 ? bonus : nothing,
                     lead > 0 ? nothing : bonus};
}

} // namespace belote
