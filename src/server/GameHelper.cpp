#include "server/GameHelper.h"

#include "platform/core/Log.h"
#include "server/commands/DecisionCommands.h"
#include "server/commands/FlowCommands.h"

namespace belote {
namespace {

using platform::Wiring;
using protocol::RequestName;

/// "playCard" of "game.playCard": what stands between the first dot and the next.
std::string_view secondPiece(std::string_view commandName) {
    const std::size_t dot = commandName.find('.');
    const std::string_view rest = dot == std::string_view::npos ? "" : commandName.substr(dot + 1);
    return rest.substr(0, rest.find('.'));
}

/// Has the step carried out by that method of its command.
template <class Command>
void bindStep(Wiring& wiring, platform::EventType<> step, void (Command::*method)()) {
    wiring.handle(step, std::bind_front(method, &wiring.get<Command>()));
}

void bindSteps(Wiring& wiring) {
    using Step = LocalServerEvent;
    bindStep(wiring, Step::START_MATCH, &StartMatchCommand::dealCards);
    bindStep(wiring, Step::NOTIFY_TURN, &NotifyPlayerActionCommand::notify);
    bindStep(wiring, Step::UPDATE_SCORE, &UpdateMatchScoreCommand::updateScore);
    bindStep(wiring, Step::CHANGE_ROUND, &ChangeRoundCommand::changeRound);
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
    wiring.handle(LocalServerEvent::RESPONSE, [&queue = wiring.get<protocol::ResponseReceiver>()](
                                                  const LocalResponse& response) {
        queue.addCommand(response.cmdName, protocol::writeFrame(response.cmd));
    });
}

void GameHelper::routeRequests(const Wiring& wiring) {
    const auto route = [&]<class Command>(std::string_view name,
                                          void (Command::*method)(const Envelope&)) {
        _routes[secondPiece(name)] = std::bind_front(method, &wiring.get<Command>());
    };
    const auto routeWithoutEnvelope = [&]<class Command>(std::string_view name,
                                                         void (Command::*method)()) {
        _routes[secondPiece(name)] = [method, &command = wiring.get<Command>()](const Envelope&) {
            (command.*method)();
        };
    };
    routeWithoutEnvelope(RequestName::JOIN_LOBBY, &LobbyJoinCommand::doJoin);
    routeWithoutEnvelope(RequestName::PASS_TURN, &PassTurnCommand::pass);
    route(RequestName::JOIN_AS_PLAYER, &GameJoinCommand::doJoin);
    route(RequestName::CHOOSE_TRUMP, &ChooseTrumpCommand::chooseTrump);
    route(RequestName::CHOOSE_CONTRACT, &ChooseContractCommand::chooseContract);
    route(RequestName::CHOOSE_ANNOUNCE, &ChooseAnnounceCommand::chooseAnnounce);
    route(RequestName::PLAY_CARD, &PlayCardCommand::playCard);
}

void GameHelper::send(std::string_view commandName, const Envelope& envelope) {
    const auto route = _routes.find(secondPiece(commandName));
    if (route != _routes.end()) {
        platform::log::trace("GAMEHELPER:{}", route->first);
        requestReceived.emit(commandName, envelope);
        route->second(envelope);
    }
}

} // namespace belote
