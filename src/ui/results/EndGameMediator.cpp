/*
 * Runs the screen shown once a game is over. viewAdded() reports the end of the game, plays a
 * sound and lets the base class fill the view, with the result worked out from the two accumulated
 * totals. Both ways out drop the saved match, step back twice through the navigation history, set
 * a flag in the shared user actions and execute the lobby request. Removing the view disposes of
 * the game data, so nothing here may read the result after that.
 */
#include "ui/results/EndGameMediator.h"

#include "client/requests/Requests.h"
#include "media/LocaleManager.h"
#include "media/SoundHelper.h"
#include "model/PersistentDataHelper.h"
#include "model/TableModels.h"
#include "services/AnalyticsController.h"
#include "services/ads/VantroAdsController.h"
#include "ui/base/Interstitial.h"

namespace belote {
namespace {

void dropSavedGame() {
    PersistentDataHelper::saveData(PersistentDataHelper::OFFLINE_MATCH, std::nullopt);
}

std::string titleOf(MatchResult result) {
    if (result == MatchResult::TIE) {
        return LocaleManager::getString("end_game_tie_label");
    }
    // Only a win or a loss gets the exclamation text; a tie has returned above without it.
    return LocaleManager::getString(result == MatchResult::VICTORY ? "end_game_victory_label"
                                                                   : "end_game_lost_label") +
           LocaleManager::getString("end_game_exclamation_label");
}

} // namespace

void AbstractEndGameMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    wiring.inject(_endGameData, _playerPos, _askToJoinLobby, _userActionsData);
    // Works with the override that onViewAdded() sets in this mediator's name: going back then
    // takes the same exit as the menu button.
    handleClaimedKey(wiring, ScreenNavigationEvent::NAVIGATION_HISTORY_OVERRIDE,
                     [this] { backToLobby(); });
}

void AbstractEndGameMediator::onViewAdded(IEndGameView& view, double bannerHeight) {
    _dispatcher->dispatch(ScreenNavigationEvent::SET_NAVIGATION_HISTORY_OVERRIDE, this);
    addMatchTitle(view);
    addTeams(view);
    view.createStatistics(_endGameData->matchScores);
    view.createTotalScores(_endGameData->ourAccumulated, _endGameData->theirAccumulated);
    // The order matters: measureView() reads the sizes of the title, teams, totals and buttons and
    // makes the score list, and drawView() then places all of them.
    view.createButtons();
    view.measureView(bannerHeight);
    view.drawView(matchResult());

    onTap(view.menuButton().triggered, [this] { backToLobby(); });
    onTap(view.playAgainButton().triggered, [this] { playAgain(); });
}

void AbstractEndGameMediator::onViewRemoved(IEndGameView& view) {
    _endGameData->dispose();
    _playerPos->clearArrays();
    eventMap.removeAll();
    view.dispose();
}

MatchResult AbstractEndGameMediator::matchResult() const {
    // Only the sign counts: 1010 against 840 gives 170, a victory; 840 against 1010 gives -170, a
    // defeat.
    const int lead = _endGameData->ourAccumulated - _endGameData->theirAccumulated;
    if (lead == 0) {
        return MatchResult::TIE;
    }
    return lead > 0 ? MatchResult::VICTORY : MatchResult::DEFEAT;
}

void AbstractEndGameMediator::addTeams(IEndGameView& view) const {
    view.addMyTeam(memberAt(0), memberAt(2));
    view.addTheirTeam(memberAt(1), memberAt(3));
    // Blue belongs to team 0, not to the player's side, so the view must be told which of the two
    // blocks takes it.
    view.setWinner(teamOf(_playerPos->myPosition) == 0, matchResult());
}

TeamMember AbstractEndGameMediator::memberAt(int seatsFromMine) const {
    // Wraps round the table: with four seats and the player at 3, offsets 0 and 2 give seats 3 and
    // 1, and offsets 1 and 3 give 0 and 2. A seat without a player gives an empty member.
    const protocol::GamePlayer* player =
        _playerPos->getPlayerAt((_playerPos->myPosition + seatsFromMine) % GameConfig::NUM_PLAYERS);
    if (player == nullptr) {
        return {};
    }
    return {player->screenname(), player->avatarurl()};
}

void AbstractEndGameMediator::backToLobby() {
    dropSavedGame();
    // Past the game's entry, whose screens must not be built again.
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATION_HISTORY_BACK);
    // Set before the request is executed, so that the flag is in place when it runs.
    _userActionsData->back = true;
    _askToJoinLobby->execute();
}

void AbstractEndGameMediator::playAgain() {
    dropSavedGame();
    sendAnalyticsLog();
    // Down to the lobby's entry without showing it: the new game's screens replace this one.
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
    _userActionsData->rejoinGame = true;
    _askToJoinLobby->execute();
}

void EndGameMediator::wire(platform::Wiring& wiring) {
    AbstractEndGameMediator::wire(wiring);
    wiring.mediate<EndGameView>(*this);
}

void EndGameMediator::viewAdded(EndGameView& view) {
    AnalyticsController::trackEndOfGame();
    if (tossForInterstitial()) {
        _dispatcher->dispatch(ScreenNavigationEvent::SUSPEND_APP_BANNER_FULLSCREEN);
    }
    // Whatever is not a victory, a tie included, gets the defeat sound.
    _sound->playSound(matchResult() == MatchResult::VICTORY ? SoundHelper::SOUND_END_VICTORY
                                                            : SoundHelper::SOUND_END_DEFEAT);
    onViewAdded(view, VantroAdsController::getInstance().bannerHeight());
}

void EndGameMediator::addMatchTitle(IEndGameView& view) {
    view.addTitle(titleOf(matchResult()));
}

void EndGameMediator::sendAnalyticsLog() {
    AnalyticsController::trackVariantChosen(_userActionsData->beloteVariantJoined);
}

} // namespace belote
