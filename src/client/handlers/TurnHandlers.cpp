// The responses that carry the play of a deal: turns, passes, trump, bids, melds, cards and tricks.

#include "client/handlers/Fields.h"
#include "client/handlers/HandlerFactory.h"
#include "model/GameConfig.h"
#include "model/GameEvents.h"
#include "model/TableModels.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Wiring;
using protocol::ResponseName;

// Shared by the two handlers that can receive a meld. The balloon is filled completely before the
// event, because the event carries no data of its own.
void showMeld(const protocol::ChooseAnnounceResponse& meld, PlayerBalloonData& balloon,
              platform::EventBus& bus) {
    balloon.announceWinner = meld.iswinner();
    balloon.announce = static_cast<protocol::Announce>(meld.announce());
    balloon.announceCards = listOf(meld.announcecards());
    balloon.playerPos = meld.announcepos();
    bus.dispatch(PlayerSitEvent::ANNOUNCE_CARDS);
}

// Starts a turn. The seat and the playable cards are stored first, then the cards, the timer and
// the popup are told in that order.
class NotifyPlayerActionHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::NOTIFY_PLAYER_ACTION;
    std::string_view name() const override { return NAME; }

    void injectModels(Wiring& wiring) override {
        wiring.inject(_gameData, _playerDeckData, _playerPos);
    }

    Pause onDone(const Envelope& envelope) override {
        const auto& notice = envelope.notifyplayeractionresponse();
        // ChooseContractHandler later reads this seat to know who made a bid.
        _gameData->currentPlayerIndex = notice.actionpos();
        // The list is replaced even by an empty one, so cards allowed in an earlier turn do not
        // stay playable in the model. The event goes out only when there are cards to mark.
        _playerDeckData->allowedCards = listOf(notice.allowedcards());
        if (!notice.allowedcards().empty()) {
            bus().dispatch(PlayerDeckEvent::ALLOWED_CARDS);
        }
        bus().dispatch(PlayerSitEvent::START_TIMER);
        bus().dispatch(TableEvent::ADD_GAME_POPUP);
        // The game is saved only when the turn is the player's own, after the models have taken in
        // the new turn.
        if (notice.actionpos() == _playerPos->myPosition) {
            bus().dispatch(TableEvent::SAVE_SINGLE_PLAYER_GAME);
        }
        return 250ms;
    }

    GameData* _gameData = nullptr;
    PlayerDeckData* _playerDeckData = nullptr;
    PlayerPos* _playerPos = nullptr;
};

// Shows a pass in the balloon of the seat that passed, and holds the queue for a second so that it
// can be seen before the next turn.
class PassTurnHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::PASS_TURN;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_balloonData); }

    Pause onDone(const Envelope& envelope) override {
        _balloonData->playerPos = envelope.passturnresponse().passedpos();
        bus().dispatch(PlayerSitEvent::PASSED_POS);
        return 1s;
    }

    PlayerBalloonData* _balloonData = nullptr;
};

class ChooseTrumpHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::CHOOSE_TRUMP;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_playerPos, _gameData); }

    Pause onDone(const Envelope& envelope) override {
        const auto& state = envelope.choosetrumpresponse().gamestate();
        // The timer is hidden while the model still names the seat that has just acted. The next
        // lines move it on.
        bus().dispatch(PlayerSitEvent::HIDE_TIMER);
        _gameData->currentRound = static_cast<protocol::RoundType>(state.currentround());
        _gameData->currentPlayerIndex = state.actionpos();
        // copyTrump() replaces the side that took trump but leaves the suit alone if the message
        // has none, so an earlier suit survives here.
        copyTrump(state.matchconfiguration(), *_gameData);
        _playerPos->convertServerArray(listOf(state.gameplayers()));
        bus().dispatch(TableEvent::TRUMP_SELECTED);
        return 1s;
    }

    PlayerPos* _playerPos = nullptr;
    GameData* _gameData = nullptr;
};

// Shows a bid in two steps: copyContract() updates the game data, and fillBalloon() then builds
// the speech balloon, partly from what the first step stored.
class ChooseContractHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::CHOOSE_CONTRACT;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_balloonData, _gameData); }

    Pause onDone(const Envelope& envelope) override {
        // A message without this part changes nothing and shows nothing, but still holds the queue
        // for the second.
        if (envelope.has_choosecontractresponse()) {
            copyContract(envelope.choosecontractresponse());
            fillBalloon(envelope.choosecontractresponse());
            bus().dispatch(PlayerSitEvent::SHOW_CONTRACT);
        }
        return 1s;
    }

    void copyContract(const protocol::ChooseContractResponse& contract) {
        // Unlike copyTrump(), this empties the suit when the bid has none, so a bid without a suit
        // cannot inherit the suit of the bid before.
        _gameData->trumpSuit =
            optionalOf<protocol::CardSuit>(contract.has_trumpsuit(), contract.trumpsuit());
        _gameData->allCardsTrump = contract.allcardsastrump();
        _gameData->noCardsTrump = contract.allcardsnontrump();
        // Zero becomes an empty optional in the game data, while the balloon below gets the plain
        // number as text, "0" in that case.
        _gameData->contractValue =
            optionalOf<int>(contract.contractvalue() > 0, contract.contractvalue());
        _gameData->coinche = contract.contre();
        _gameData->surcoinche = contract.surcontre();
        // The message names one seat only. Its partner is added, so the pair has the same form as
        // the list that a joined game brings.
        _gameData->contractPlayers = {contract.contractpos(), partnerOf(contract.contractpos())};
    }

    void fillBalloon(const protocol::ChooseContractResponse& contract) {
        // The seat of the last turn notice spoke; after a coinche that is not the contract's seat.
        _balloonData->playerPos = _gameData->currentPlayerIndex.value_or(contract.contractpos());
        _balloonData->contractValue = std::to_string(contract.contractvalue());
        // Taken from the game data, so copyContract() must have run for this same bid.
        _balloonData->contractSuit = _gameData->trumpSuit;
        // All trump is tested first and wins if both flags are set. An ordinary suit bid leaves
        // the text empty.
        _balloonData->contractSaTa = contract.allcardsastrump()    ? PlayerBalloonData::ALL_TRUMP
                                     : contract.allcardsnontrump() ? PlayerBalloonData::NO_TRUMP
                                                                   : "";
        _balloonData->coinche = contract.contre();
        _balloonData->surcoinche = contract.surcontre();
    }

    PlayerBalloonData* _balloonData = nullptr;
    GameData* _gameData = nullptr;
};

// One response name carries two messages: an offer to the player, which is only stored, or a meld
// that was announced, which is shown at once. A response with neither passes without effect.
class ChooseAnnounceHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::CHOOSE_ANNOUNCE;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_popupData, _balloonData); }

    Pause onDone(const Envelope& envelope) override {
        if (envelope.has_chooseannouncerequest()) {
            // An offer: the table opens its popup at the turn notice that follows.
            _popupData->announceType =
                static_cast<protocol::Announce>(envelope.chooseannouncerequest().announce());
            // No event goes out here. The flag waits in the model for the table to read.
            _balloonData->showAnnouncePopup = true;
        } else if (envelope.has_chooseannounceresponse()) {
            showMeld(envelope.chooseannounceresponse(), *_balloonData, bus());
        }
        return AT_ONCE;
    }

    PopupData* _popupData = nullptr;
    PlayerBalloonData* _balloonData = nullptr;
};

class ShowAnnounceHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::SHOW_ANNOUNCE;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_balloonData); }

    // Does the same as the second branch of ChooseAnnounceHandler, under another response name.
    // Without a meld it only releases the queue.
    Pause onDone(const Envelope& envelope) override {
        if (envelope.has_chooseannounceresponse()) {
            showMeld(envelope.chooseannounceresponse(), *_balloonData, bus());
        }
        return AT_ONCE;
    }

    PlayerBalloonData* _balloonData = nullptr;
};

// Records who played which card and tells the card table. It asks for no pause, so the next
// response may start as soon as the events have been dispatched.
class PlayCardHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::PLAY_CARD;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_playerDeckData, _balloonData); }

    Pause onDone(const Envelope& envelope) override {
        const auto& play = envelope.playcardresponse();
        _playerDeckData->playerIndex = play.playedpos();
        // Empty when the message names no card, so the card of the play before is not shown again.
        _playerDeckData->playedCard =
            optionalOf<protocol::Card>(play.has_playedcard(), play.playedcard());
        _balloonData->playerPos = play.playedpos();
        // Stored even when the message has none, in which case it is the field's default. The
        // presence test below, not this value, decides whether the announcement is shown.
        _balloonData->announce = static_cast<protocol::Announce>(play.announce());
        bus().dispatch(PlayerDeckEvent::PLAYED_CARD);
        if (play.has_announce()) {
            bus().dispatch(PlayerSitEvent::ANNOUNCE);
        }
        return AT_ONCE;
    }

    PlayerDeckData* _playerDeckData = nullptr;
    PlayerBalloonData* _balloonData = nullptr;
};

// Moves the deal to its next phase. On the way it shows a coinche contract that takes effect and
// sweeps away the finished trick, if there is one.
class ChangeRoundHandler : public BaseHandler {
    static constexpr std::string_view NAME = ResponseName::CHANGE_ROUND;
    std::string_view name() const override { return NAME; }
    void injectModels(Wiring& wiring) override { wiring.inject(_gameData, _playerDeckData); }

    Pause onDone(const Envelope& envelope) override {
        const auto& state = envelope.changeroundresponse().gamestate();
        bus().dispatch(PlayerSitEvent::HIDE_TIMER);
        // Must come before the new round is stored, because the test compares the round in the
        // model with the one in the message. After the assignment it could not be true.
        if (contractComesIntoPlay(state)) {
            bus().dispatch(TableEvent::UPDATE_TABLE_HINT);
            bus().dispatch(PlayerSitEvent::DISPLAY_PLAYER_CONTRACT);
        }
        _gameData->currentRound = static_cast<protocol::RoundType>(state.currentround());
        // With no finished trick there is nothing to animate, so the queue goes on at once, and
        // the last trick in the model stays.
        if (state.lasttablecards().empty()) {
            return AT_ONCE;
        }
        _playerDeckData->lastTableCards = listOf(state.lasttablecards());
        bus().dispatch(PlayerDeckEvent::ANIMATE_LAST_TABLE_CARDS);
        // Three seconds for the trick to be seen and swept before the next response starts.
        return 3s;
    }

    // True only for the step from bidding into play. A change from an earlier phase to ROUND_1
    // passes, but one from ROUND_1 to a later round fails, since the stored round is no longer
    // below ROUND_1. A deal with neither a suit nor one of the two special contracts fails as
    // well.
    bool contractComesIntoPlay(const protocol::GameState& state) const {
        const auto& deal = state.matchconfiguration();
        return state.belotematchconfiguration().belotevariant() == protocol::COINCHE &&
               (deal.has_trumpsuit() || deal.allcardsastrump() || deal.allcardsnontrump()) &&
               _gameData->currentRound < protocol::ROUND_1 &&
               state.currentround() >= protocol::ROUND_1;
    }

    GameData* _gameData = nullptr;
    PlayerDeckData* _playerDeckData = nullptr;
};

} // namespace

// Adds one handler for each turn response. The factory appends these after the game handlers and
// finds them by name, so their order here does not decide which one answers.
HandlerFactory::Handlers HandlerFactory::addTurnHandlers(Wiring& wiring) {
    return add<NotifyPlayerActionHandler, PassTurnHandler, ChooseTrumpHandler,
               ChooseContractHandler, ChooseAnnounceHandler, ShowAnnounceHandler, PlayCardHandler,
               ChangeRoundHandler>(wiring);
}

} // namespace belote
