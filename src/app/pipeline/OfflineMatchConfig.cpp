#include "app/pipeline/OfflineMatchConfig.h"

#include "platform/runtime/Runtime.h"
#include "server/GameHelper.h"
#include "server/commands/DecisionCommands.h"
#include "server/commands/FlowCommands.h"

namespace belote {

void OfflineMatchConfig::addBeans(platform::Wiring& wiring) {
    wiring.add<gameState::Match>();
    wiring.add<LobbyJoinCommand>();
    wiring.add<GameJoinCommand>();
    // A source of its own, so that the deals of a seed do not depend on what the screens draw.
    wiring.add<StartMatchCommand>(platform::Runtime::current().random.fork());
    wiring.add<NotifyPlayerActionCommand>();
    wiring.add<UpdateMatchScoreCommand>();
    wiring.add<ChangeRoundCommand>();
    wiring.add<EndMatchCommand>();
    wiring.add<EndBeloteMatchCommand>();
    wiring.add<ChooseTrumpCommand>();
    wiring.add<PassTurnCommand>();
    wiring.add<ChooseContractCommand>();
    wiring.add<PlayCardCommand>();
    wiring.add<ChooseAnnounceCommand>();
    wiring.add<ShowAnnounceCommand>();
    wiring.expose<protocol::RequestReceiver>(wiring.add<GameHelper>());
}

} // namespace belote
