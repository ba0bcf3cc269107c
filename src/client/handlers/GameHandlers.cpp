// The responses that frame a game: leaving and joining a table, the start and the end of each
// deal, the scores, and the end of the game.

#include "client/handlers/Fields.h"
#include "client/handlers/HandlerFactory.h"
#include "client/requests/Requests.h"
#include "media/SoundHelper.h"
#include "model/GameEvents.h"
#include "model/NavigationEvents.h"
#include "model/ScoreModels.h"
#include "model/TableModels.h"

#include <utility>

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Wiring;
using protocol::GameState;
using protocol::ResponseName;

/// Where the deal stands: its phase, its dealer, the seat to act and the turned-up card.
void copyDeal(const GameState& state, GameData& gameData) {
    gameData.currentRound = static_cast<protocol::RoundType>(state.currentround());
    gameData.currentPlayerIndex = state.actionpos();
    gameData.dealerIndex = state.dealerpos();
    // Emptied when the state carries no card, so the turned-up card of an earlier deal cannot
    // linger.
    gameData.trumpCard = optionalOf<protocol::Card>(state.has_trumpcard(), state.trumpcard());
}

// Adds in 64 bits, so that the check itself cannot overflow. With a 32-bit int, 2147483600 plus
// 100 is past 2147483647 and throws before the total changes. BaseHandler::apply() catches and
// logs it, and the queue is still released.
void addScore(int score, int& total) {
    if (!std::in_range<int>(std::int64_t{total} + score)) {
        throw std::overflow_error("the scores add up to more than a total can hold");
    }
    total += score;
}

// Closes the table that was left and picks what comes next from the flags in the user actions:
// join again, step back in the history, stay put, or go to the lobby.
class LobbyJoinedHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::LOBBY_JOINED;
    std::string_view name() const override { return NAME; }
    bool needsGameScreens() const override { return false; }

    void injectModels(Wiring& wiring) override {
        wiring.inject(_userActionsData, _joinGameRequest, _sound);
    }

    Pause onDone(const Envelope& /*envelope*/) override {
        // From here on BaseHandler skips the responses that need game screens, until a
        // "gameJoined" builds new ones.
        GameConfig::CREATE_GAME = true;
        _sound->stopAllSounds();
        // Each flag is reset as it is read, so it steers one departure only. They are tried in
        // order, and a flag behind the one that matched is neither read nor reset.
        if (std::exchange(_userActionsData->rejoinGame, false)) {
            cancelRelease(); // From here on the queue is the new game's.
            _joinGameRequest->execute(_userActionsData->beloteVariantJoined);
        } else if (std::exchange(_userActionsData->backHome, false)) {
            bus().dispatch(ScreenNavigationEvent::NAVIGATION_HISTORY_BACK);
        } else if (!std::exchange(_userActionsData->back, false)) {
            bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_LOBBY_SCREENS);
        }
        // After a rejoin this pause goes unused: cancelRelease() has changed the epoch, so
        // processResponse() sends no release.
        return AT_ONCE;
    }

    UserActionsData* _userActionsData = nullptr;
    client::AskToJoinGameRequest* _joinGameRequest = nullptr;
    SoundHelper* _sound = nullptr;
};

// Serves a first join and a return to a running game alike. The models are filled first, then the
// screens are created if they are missing, then the players are seated, and a deal under way is
// shown last.
class GameJoinedHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::GAME_JOINED;
    std::string_view name() const override { return NAME; }
    // This response creates the game screens, so it must run while there are none. If it were
    // skipped, CREATE_GAME would stay set and the game's later responses would be skipped too.
    bool needsGameScreens() const override { return false; }

    void injectModels(Wiring& wiring) override {
        wiring.inject(_playerPos, _popupData, _gameData, _playerDeckData, _tableInfoData,
                      _userActionsData, _sound);
    }

    Pause onDone(const Envelope& envelope) override {
        const auto& state = envelope.gamejoinedresponse().gamestate();
        _sound->stopAllSounds();
        // Comes before every event below, so that a listener that reads the models finds this game
        // and not the last one.
        copyGame(state);
        if (GameConfig::CREATE_GAME) {
            createGameScreens(state);
        }
        seatPlayers(state);
        if (state.currentround() != protocol::WAITING) {
            showResumedDeal(state);
        }
        return AT_ONCE;
    }

    void copyGame(const GameState& state) {
        const auto& game = state.belotematchconfiguration();
        const auto variant = static_cast<protocol::BeloteVariant>(game.belotevariant());
        _userActionsData->beloteVariantJoined = variant;
        _tableInfoData->targetScore = game.targetscore();
        _gameData->gameId = state.gameid();
        copyDeal(state, *_gameData);
        // Without a deal configuration the trump and contract fields keep what they held. The
        // contract fields are read for the coinche variant alone.
        if (state.has_matchconfiguration()) {
            copyTrump(state.matchconfiguration(), *_gameData);
            if (variant == protocol::COINCHE) {
                copyContract(state.matchconfiguration());
            }
        }
        _playerDeckData->tableCards = listOf(state.tablecards());
        // The popup gets the card only while trump is being chosen. In other phases its earlier
        // card stays.
        if (state.currentround() == protocol::CHOOSING_TRUMP) {
            _popupData->card = _gameData->trumpCard;
        }
    }

    // A contract value of 0 means no contract and becomes an empty optional, while 80 is kept as
    // 80. The two doubling flags come from the presence of a seat, not from its number, so seat 0
    // counts as well.
    void copyContract(const protocol::MatchConfiguration& deal) {
        _gameData->allCardsTrump = deal.allcardsastrump();
        _gameData->noCardsTrump = deal.allcardsnontrump();
        _gameData->contractPlayers = listOf(deal.contractplayers());
        _gameData->contractValue = optionalOf<int>(deal.contractvalue() > 0, deal.contractvalue());
        _gameData->coinche = deal.has_contrepos();
        _gameData->surcoinche = deal.has_surcontrepos();
    }

    void createGameScreens(const GameState& state) {
        // Cleared before the events go out. A later "gameJoined" then updates the existing screens
        // and does not build them a second time.
        GameConfig::CREATE_GAME = false;
        // The screens come before the players that sit on them, and the waiting popup opens last.
        // Its flag is set before the event that opens it.
        bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_GAME_SCREENS);
        bus().dispatch(PlayerSitEvent::CREATE_PLAYERS);
        if (state.currentround() == protocol::WAITING) {
            _popupData->waitingPlayers = true;
            bus().dispatch(PopupEvent::OPEN, PopupType::WAITING_PLAYERS);
        }
    }

    void seatPlayers(const GameState& state) {
        _playerPos->convertServerArray(listOf(state.gameplayers()));
        // The players' info is updated only once every seat is taken. With one seat still empty,
        // the two events below go out alone.
        if (std::ssize(_playerPos->clientArray()) == GameConfig::NUM_PLAYERS) {
            bus().dispatch(TableInfoEvent::UPDATE_PLAYERS_INFO);
        }
        bus().dispatch(PlayerSitEvent::UPDATE_PLAYERS);
        bus().dispatch(PlayerSitEvent::UPDATE_GAME_ID);
    }

    void showResumedDeal(const GameState& state) {
        bus().dispatch(TableEvent::UPDATE_TABLE);
        bus().dispatch(TableInfoEvent::ADD_GAME_INFO);
        // An empty list does not wipe the last trick already held, unlike the table cards, which
        // copyGame() replaces in any case.
        if (!state.lasttablecards().empty()) {
            _playerDeckData->lastTableCards = listOf(state.lasttablecards());
        }
        bus().dispatch(PlayerDeckEvent::ADD_CARDS);
    }

    PlayerPos* _playerPos = nullptr;
    PopupData* _popupData = nullptr;
    GameData* _gameData = nullptr;
    PlayerDeckData* _playerDeckData = nullptr;
    TableInfoData* _tableInfoData = nullptr;
    UserActionsData* _userActionsData = nullptr;
    SoundHelper* _sound = nullptr;
};

// Opens a new deal: seats and score bar first, then the cleaned deal data, and the start event
// when all of it is in place.
class StartMatchHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::START_MATCH;
    std::string_view name() const override { return NAME; }

    void injectModels(Wiring& wiring) override {
        wiring.inject(_playerPos, _popupData, _gameData, _tableInfoData);
    }

    Pause onDone(const Envelope& envelope) override {
        const auto& state = envelope.startmatchresponse().gamestate();
        // The game may have got another id since the join. The event is sent only on a change.
        if (_gameData->gameId != state.gameid()) {
            _gameData->gameId = state.gameid();
            bus().dispatch(PlayerSitEvent::UPDATE_GAME_ID);
        }
        _playerPos->convertServerArray(listOf(state.gameplayers()));

        // Read after convertServerArray(), which is given the new seating. UpdateMatchScoreHandler
        // later uses this seat to tell our side from theirs.
        _tableInfoData->myPosition = _playerPos->myPosition;
        _tableInfoData->ourPoints = 0;
        _tableInfoData->theirPoints = 0;
        // Before the score bar draws it: after the tutorial, the bar that left has reset the
        // target of the join.
        _tableInfoData->targetScore = state.belotematchconfiguration().targetscore();
        bus().dispatch(TableInfoEvent::ADD_GAME_INFO);

        // The old deal is cleaned out before the new one is copied, so the cleaning cannot touch
        // the new values. The popup's card is taken from the copy and so comes last.
        _gameData->cleanMatchContent();
        copyDeal(state, *_gameData);
        _popupData->card = _gameData->trumpCard;
        // Popups left from the deal before are removed before the table starts the new one.
        bus().dispatch(ScreenNavigationEvent::REMOVE_POPUP_HISTORY);
        bus().dispatch(TableEvent::START_DEAL);
        return 1s;
    }

    PlayerPos* _playerPos = nullptr;
    PopupData* _popupData = nullptr;
    GameData* _gameData = nullptr;
    TableInfoData* _tableInfoData = nullptr;
};

// Brings the deal's score and the whole game history into the models, then has the score bar
// redraw both. The score of the deal is optional. The history is rebuilt from the response each
// time and not added to.
class UpdateMatchScoreHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::UPDATE_MATCH_SCORE;
    std::string_view name() const override { return NAME; }

    void injectModels(Wiring& wiring) override {
        wiring.inject(_endMatchPopup, _tableInfoData, _endGameData, _playerPos);
    }

    Pause onDone(const Envelope& envelope) override {
        const auto& response = envelope.updatematchscoreresponse();
        if (response.has_matchscore()) {
            copyDealScore(response.matchscore());
        }
        copyHistory(response.matchhistory());
        bus().dispatch(TableInfoEvent::UPDATE_ROUND_SCORE);
        bus().dispatch(TableInfoEvent::UPDATE_SCORE);
        return AT_ONCE;
    }

    void copyDealScore(const protocol::MatchScore& score) {
        // The score bar's points are turned to the player's view, ours first, but the popup's
        // teams below keep the server's order, team 0 first.
        std::tie(_tableInfoData->ourPoints, _tableInfoData->theirPoints) =
            oursAndTheirs(score.totalscore0(), score.totalscore1());
        _endMatchPopup->teams[0] = {.announceScore = score.announcescore0(),
                                    .beloteScore = score.belotescore0(),
                                    .plisScore = score.cardsscore0(),
                                    .totalScore = score.totalscore0(),
                                    .score = score.finalscore0()};
        _endMatchPopup->teams[1] = {.announceScore = score.announcescore1(),
                                    .beloteScore = score.belotescore1(),
                                    .plisScore = score.cardsscore1(),
                                    .totalScore = score.totalscore1(),
                                    .score = score.finalscore1()};
        _endMatchPopup->bonusScore = score.drawbonusscore();
    }

    void copyHistory(const protocol::MatchHistory& history) {
        // Built aside and stored at the end. If a sum overflows, addScore() throws and the history
        // and totals in both models stay as they were.
        EndGameData game;
        for (const auto& entry : history.entry()) {
            const auto [ours, theirs] =
                oursAndTheirs(entry.accumulatedscore0(), entry.accumulatedscore1());
            // Each entry counts as the points of one round and is summed here: rounds of 100 to 62
            // and 90 to 72 give 190 to 134.
            game.matchScores.push_back({ours, theirs, entry.roundid()});
            addScore(ours, game.ourAccumulated);
            addScore(theirs, game.theirAccumulated);
        }
        _tableInfoData->matchScores = game.matchScores;
        _tableInfoData->ourAccumulated = game.ourAccumulated;
        _tableInfoData->theirAccumulated = game.theirAccumulated;
        *_endGameData = std::move(game);
    }

    // For a player of team 1, the server's 90 and 72 become 72 for us and 90 for them. The seating
    // must have been converted before, since the seat decides.
    std::pair<int, int> oursAndTheirs(int team0, int team1) const {
        return teamOf(_playerPos->myPosition) == 0 ? std::pair(team0, team1)
                                                   : std::pair(team1, team0);
    }

    EndMatchPopupData* _endMatchPopup = nullptr;
    TableInfoData* _tableInfoData = nullptr;
    EndGameData* _endGameData = nullptr;
    PlayerPos* _playerPos = nullptr;
};

// Ends a deal in one of two ways. A cancelled deal swaps the game popup for the waiting popup; a
// finished one closes the menus and shows its result. The events after the branch go out in both
// cases.
class EndMatchHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::END_MATCH;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_popupData); }

    Pause onDone(const Envelope& envelope) override {
        if (envelope.endmatchresponse().canceledmatch()) {
            _popupData->waitingPlayers = false;
            bus().dispatch(TableEvent::REMOVE_GAME_POPUP);
            bus().dispatch(PopupEvent::OPEN, PopupType::WAITING_PLAYERS);
        } else {
            bus().dispatch(ScreenNavigationEvent::REMOVE_MENU_HISTORY);
            bus().dispatch(TableEvent::ADD_END_MATCH_POPUP);
        }
        bus().dispatch(TableEvent::END_MATCH);
        bus().dispatch(TableInfoEvent::UPDATE_SCORE);
        // Holds the queue for five seconds, so that the next deal or the end of the game does not
        // start over the popup at once.
        return 5s;
    }

    PopupData* _popupData = nullptr;
};

// Needs nothing from the message: the end screen's figures are already in EndGameData, which
// UpdateMatchScoreHandler fills.
class EndBeloteMatchHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::END_BELOTE_MATCH;
    std::string_view name() const override { return NAME; }

    Pause onDone(const Envelope& /*envelope*/) override {
        bus().dispatch(ScreenNavigationEvent::REMOVE_POPUP_HISTORY);
        bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_END_GAME_SCREENS);
        return AT_ONCE;
    }
};

} // namespace

// Creates one bean of each type in the order written. A handler that is missing from this list is
// unknown to the factory, and the queue logs its response as an error.
HandlerFactory::Handlers HandlerFactory::addGameHandlers(Wiring& wiring) {
    return add<LobbyJoinedHandler, GameJoinedHandler, StartMatchHandler, UpdateMatchScoreHandler,
               EndMatchHandler, EndBeloteMatchHandler>(wiring);
}

} // namespace belote
