/*
 * Moves the game along between decisions, from joining and dealing to scoring and the end. The
 * steps form a loop: a deal raises a turn notice, the notice makes a computer player decide, a
 * full trick leads through scoring to the next round, and a finished deal leads to another or to
 * the end of the game. The loop comes to rest when the notice reaches a seat that is no robot, or
 * when the game is over.
 */
#include "server/commands/FlowCommands.h"

#include "engine/DealSequence.h"
#include "engine/HandEvaluator.h"
#include "engine/MatchHelper.h"
#include "model/ScreenModels.h"
#include "server/BeloteProtocolHelper.h"

namespace belote {
namespace {

using namespace gameState;
using namespace BeloteProtocolHelper;

constexpr const char* OFFLINE_PLAYER_ID = "singlePlayerOffline";
constexpr const char* OFFLINE_SCREEN_NAME = "Joueur";

// Any round outside the bidding falls through to PLAY_CARD, so the caller must first rule out
// rounds in which nobody acts, as notify does.
platform::EventType<> decisionStep(RoundType round) {
    if (isForChoosingTrump(round)) {
        return LocalServerEvent::CHOOSE_TRUMP;
    }
    return isForChoosingContract(round) ? LocalServerEvent::CHOOSE_CONTRACT
                                        : LocalServerEvent::PLAY_CARD;
}

} // namespace

void LobbyJoinCommand::doJoin() {
    Match& game = match();
    // The seats must be emptied here, or the next join could not seat its players.
    for (const Seat seat : ALL_SEATS) {
        game.seatList.removePlayer(seat);
    }
    MatchHelper::resetMatchState(game);
    game.deck.clear();
    game.newDeck.clear();
    game.matchHistory = {};
    game.beloteMatchConfiguration.reset();
    game.dealerPos.reset();
    respond(NAME, createLobbyJoinedResponse());
}

void GameJoinCommand::wire(platform::Wiring& wiring) {
    BaseCommand::wire(wiring);
    wiring.inject(_profile);
}

void GameJoinCommand::doJoin(const Envelope& data) {
    if (!_profile->profileLoaded) {
        _profile->playerId = OFFLINE_PLAYER_ID;
        _profile->screenName = OFFLINE_SCREEN_NAME;
    }
    // A match with this flag set is taken up again: its seats and variant stay, and the variant in
    // the request is not read.
    if (match().matchCreated) {
        // The client finds its seat by this id, whichever seat the saved text gave it to.
        match().seatList.getPlayerByPosition(PLAYER_SEAT).playerId = _profile->playerId;
    } else {
        setUpGame(data.asktojoingamerequest().belotevariant());
    }
    respond(NAME, createGameJoinedResponse(_profile->playerId, createProtoGameStateMap(match())));
    // Scoring also serves as the way into the game: in a match that is WAITING it goes on to the
    // first deal, and in one taken up again it opens the turn of the seat to act.
    raise(LocalServerEvent::UPDATE_SCORE);
}

void GameJoinCommand::setUpGame(int variantNumber) {
    const auto variant = getPlayableVariant(variantNumber);
    if (!variant) {
        throw EngineError("Variante inválida: " + std::to_string(variantNumber));
    }
    // The seats come first: while a game is seated they refuse, and its variant must survive that.
    SeatList seats = match().seatList;
    seats.addPlayer(_profile->playerId, _profile->screenName, _profile->avatarURL, PLAYER_SEAT);
    for (const Seat seat : ALL_SEATS) {
        if (seat != PLAYER_SEAT) {
            const std::string number = std::to_string(seat.number());
            seats.addRobot("Bot " + number, "Robot " + number, seat);
        }
    }
    // Stored only when all the seats are filled, so a refusal on the way leaves the match as it
    // was.
    match().seatList = std::move(seats);
    match().beloteMatchConfiguration = BeloteMatchConfiguration{*variant};
}

void StartMatchCommand::dealCards() {
    const RoundType round = match().currentRound;
    if (round != RoundType::WAITING && round != RoundType::END_MATCH) {
        return;
    }
    MatchHelper::deal(_random, match());
    respond(NAME, createStartMatchResponse(createProtoGameStateMap(match())));
    raise(LocalServerEvent::NOTIFY_TURN);
}

void NotifyPlayerActionCommand::notify() {
    const RoundType round = match().currentRound;
    // Relies on the order of RoundType, in which the bidding and the tricks lie between these two
    // values.
    if (round < RoundType::CHOOSING_TRUMP || round > RoundType::ROUND_8) {
        return;
    }
    const bool robot = match().actingPlayer().robot;
    // Only the player in a trick needs the list; for a computer player PlayCardCommand works out
    // the allowed cards itself.
    const CardList allowedCards = !robot && isForPlayCards(round)
                                      ? HandEvaluator::getAllowedCardsForPlayer(match())
                                      : CardList();
    respond(NAME, createNotifyPlayerActionResponse(match(), allowedCards));
    // For the player nothing more is raised, so the chain of steps ends here until the next
    // request.
    if (robot) {
        raise(decisionStep(round));
    }
}

void UpdateMatchScoreCommand::updateScore() {
    Match& game = match();
    DealSequence::scoreTrick(game);
    respond(NAME, createUpdateMatchScoreResponse(game));
    if (game.matchCreated) {
        beginTurn();
        game.matchCreated = false;
    } else if (game.currentRound == RoundType::WAITING) {
        raise(LocalServerEvent::START_MATCH);
    } else {
        raise(LocalServerEvent::CHANGE_ROUND);
    }
}

void ChangeRoundCommand::changeRound() {
    DealSequence::nextRound(match());
    respond(NAME, createChangeRoundResponse(createProtoGameStateMap(match())));
    // Checked after the response, so the client is told of the new round before a cancelled deal
    // ends. In END_MATCH, false means that the deal was played out.
    const bool canceled = DealSequence::endIfCanceled(match());
    if (match().currentRound == RoundType::END_MATCH) {
        raise(LocalServerEvent::END_MATCH, canceled);
    } else {
        beginTurn();
    }
}

void EndMatchCommand::endMatch(bool isCanceledMatch) {
    if (match().currentRound != RoundType::END_MATCH) {
        return;
    }
    respond(NAME, createEndMatchResponse(isCanceledMatch));
    MatchHelper::closeDeal(isCanceledMatch, match());
    // Read again because closeDeal may have changed the round: END_BELOTE_MATCH ends the game, and
    // otherwise another deal begins.
    raise(match().currentRound == RoundType::END_BELOTE_MATCH ? LocalServerEvent::END_BELOTE_MATCH
                                                              : LocalServerEvent::START_MATCH);
}

// Raises no further step, which ends the loop.
void EndBeloteMatchCommand::endBeloteMatch() {
    if (match().currentRound == RoundType::END_BELOTE_MATCH) {
        respond(NAME, createEndBeloteMatchResponse());
    }
}

} // namespace belote
