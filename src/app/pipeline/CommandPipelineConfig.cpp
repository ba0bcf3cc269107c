/*
 * Registers both directions of the client's traffic: the request beans for what goes out, and the
 * queue with its handler factory for what comes in.
 */
#include "app/pipeline/CommandPipelineConfig.h"

#include "client/CommandQueueManager.h"
#include "client/handlers/HandlerFactory.h"
#include "client/requests/Requests.h"

namespace belote {

void CommandPipelineConfig::addBeans(platform::Wiring& wiring) {
    wiring.add<HandlerFactory>(wiring);
    wiring.add<client::AskToJoinGameRequest>();
    wiring.add<client::AskToJoinLobbyRequest>();
    wiring.add<client::PassTurnRequest>();
    wiring.add<client::ChooseTrumpRequest>();
    wiring.add<client::PlayCardRequest>();
    wiring.add<client::ChooseAnnounceRequest>();
    wiring.add<client::ChooseContractRequest>();
    // `add` hands back the queue, and `expose` offers that same object under the interface.
    wiring.expose<protocol::ResponseReceiver>(wiring.add<CommandQueueManager>());
}

} // namespace belote
