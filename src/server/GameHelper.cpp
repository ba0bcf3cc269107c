/*
 * Binds request names and step events to command methods at wiring time, and afterwards only looks
 * up and forwards. A request enters through send, is matched by the second piece of its name and
 * calls its command directly. The steps that the command raises travel as events to the handlers
 * bound here. Responses raised on the way arrive as RESPONSE events and are written as frames for
 * the response receiver, so they are handed over before send returns.
 */
#include "server/GameHelper.h"

#include "platform/core/Log.h"
#include "server/commands/DecisionCommands.h"
#include "server/commands/FlowCommands.h"

namespace belote {
namespace {

using platform::Wiring;
using protocol::RequestName;

/// "playCard" of "game.playCard": what stands between the first dot and the next.
constexpr std::string_view secondPiece(std::string_view commandName) {
    const std::size_t dot = commandName.find('.');
    // With "game.playCard" the dot is at 4, so the rest starts at 5.
    const std::string_view rest = dot == std::string_view::npos ? "" : commandName.substr(dot + 1);
    // Without a second dot, find gives npos and substr keeps the whole rest; with one, the rest is
    // cut there.
    return rest.substr(0, rest.find('.'));
}

// The client's names of the requests are those that the router knows.
static_assert(secondPiece(RequestName::JOIN_LOBBY) == GameHelper::joinLobby);
static_assert(secondPiece(RequestName::JOIN_AS_PLAYER) == GameHelper::joinGame);
static_assert(secondPiece(RequestName::CHOOSE_ANNOUNCE) == GameHelper::chooseAnnounce);
static_assert(secondPiece(RequestName::CHOOSE_TRUMP) == GameHelper::chooseTrump);
static_assert(secondPiece(RequestName::CHOOSE_CONTRACT) == GameHelper::chooseContract);
static_assert(secondPiece(RequestName::PASS_TURN) == GameHelper::passTurn);
static_assert(secondPiece(RequestName::PLAY_CARD) == GameHelper::playCard);

/// Has the step carried out by that method of its command.
template <class Command>
void bindStep(Wiring& wiring, platform::EventType<> step, void (Command::*method)()) {
    // The handler keeps the command's address, so the command has to live for as long as the step
    // can be raised.
    wiring.handle(step, std::bind_front(method, &wiring.get<Command>()));
}

// The parameter type of bindStep, a method without arguments, picks the overload in which the
// server decides. The overload that takes an envelope is bound in routeRequests.
void bindSteps(Wiring& wiring) {
    using Step = LocalServerEvent;
    bindStep(wiring, Step::START_MATCH, &StartMatchCommand::dealCards);
    bindStep(wiring, Step::NOTIFY_TURN, &NotifyPlayerActionCommand::notify);
    bindStep(wiring, Step::UPDATE_SCORE, &UpdateMatchScoreCommand::updateScore);
    bindStep(wiring, Step::CHANGE_ROUND, &ChangeRoundCommand::changeRound);
    // This step carries a bool, which bindStep cannot take because it accepts only events without
    // data.
    wiring.handle(Step::END_MATCH,
                  std::bind_front(&EndMatchCommand::endMatch, &wiring.get<EndMatchCommand>()));
    bindStep(wiring, Step::END_BELOTE_MATCH, &EndBeloteMatchCommand::endBeloteMatch);
    bindStep(wiring, Step::PASS_TURN, &PassTurnCommand::pass);
    bindStep(wiring, Step::CHOOSE_TRUMP, &ChooseTrumpCommand::chooseTrump);
    bindStep(wiring, Step::CHOOSE_CONTRACT, &ChooseContractCommand::chooseContract);
    bindStep(wiring, Step::CHOOSE_ANNOUNCE, &ChooseAnnounceCommand::chooseAnnounce);
    bindStep(wiring, Step::SHOW_ANNOUNCE, &ShowAnnounceCommand::showAnnounce);
    bindStep(wiring, Step::PLAY_CARD, &PlayCardCommand::playCard);
}

} // namespace

void GameHelper::wire(Wiring& wiring) {
    routeRequests(wiring);
    bindSteps(wiring);
    // Set before RESPONSE is handled, because generateCommandResponse uses the pointer without a
    // check.
    _commandQueueManager = &wiring.get<protocol::ResponseReceiver>();
    wiring.handle(LocalServerEvent::RESPONSE,
                  std::bind_front(&GameHelper::generateCommandResponse, this));
}

void GameHelper::generateCommandResponse(const LocalResponse& response) {
    _commandQueueManager->addCommand(response.cmdName, protocol::writeFrame(response.cmd));
}

void GameHelper::routeRequests(const Wiring& wiring) {
    const auto route = [&]<class Command>(std::string_view name,
                                          void (Command::*method)(const Envelope&)) {
        // The map keeps views, not copies, of the names. That holds because the keys are the
        // class's constants, which live as long as the program.
        _routes[name] = std::bind_front(method, &wiring.get<Command>());
    };
    const auto routeWithoutEnvelope = [&]<class Command>(std::string_view name,
                                                         void (Command::*method)()) {
        // The reference capture binds to the command itself and not to a local of this function,
        // so it stays valid after routeRequests returns.
        _routes[name] = [method, &command = wiring.get<Command>()](const Envelope&) {
            (command.*method)();
        };
    };
    routeWithoutEnvelope(joinLobby, &LobbyJoinCommand::doJoin);
    // The player's pass and a computer player's pass run the same method; PASS_TURN is bound to it
    // as well.
    routeWithoutEnvelope(passTurn, &PassTurnCommand::pass);
    route(joinGame, &GameJoinCommand::doJoin);
    route(chooseTrump, &ChooseTrumpCommand::chooseTrump);
    route(chooseContract, &ChooseContractCommand::chooseContract);
    route(chooseAnnounce, &ChooseAnnounceCommand::chooseAnnounce);
    route(playCard, &PlayCardCommand::playCard);
}

void GameHelper::send(std::string_view commandName, const Envelope& envelope) {
    const auto route = _routes.find(secondPiece(commandName));
    if (route != _routes.end()) {
        platform::log::trace("GAMEHELPER:{}", route->first);
        // Emitted before the route runs, since the route returns only after the responses have
        // gone out, and listeners would otherwise hear of the request after its results.
        requestReceived.emit(commandName, envelope);
        route->second(envelope);
    }
}

} // namespace belote
