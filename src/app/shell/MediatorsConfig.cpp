/*
 * Registers the mediators of the screens, menus, popups and card views as beans of the wiring
 * passed in. It keeps nothing itself: the reference that each add() returns is dropped, and the
 * wiring owns the beans from then on. The types alone drive it, so every mediator needs its header
 * above and its own add() call below.
 */
#include "app/shell/MediatorsConfig.h"

#include "ui/cards/CardDeckMediator.h"
#include "ui/decisions/ConfirmContractPopupMediator.h"
#include "ui/decisions/MakeContractPopupMediator.h"
#include "ui/decisions/SelectAnnouncementPopupMediator.h"
#include "ui/decisions/SelectTrumpPopupMediator.h"
#include "ui/home/HomeMediator.h"
#include "ui/lobby/LobbyMediator.h"
#include "ui/menus/OptionsApplicationMediator.h"
#include "ui/menus/OptionsMediator.h"
#include "ui/popups/AbandonGamePopupMediator.h"
#include "ui/popups/NewGamePopupMediator.h"
#include "ui/popups/PopupMediator.h"
#include "ui/popups/WaitingPlayersPopupMediator.h"
#include "ui/popups/WebContainerPopupMediator.h"
#include "ui/results/EndGameMediator.h"
#include "ui/results/EndMatchPopupMediator.h"
#include "ui/scorebar/TableInfoMediator.h"
#include "ui/table/TableMediator.h"
#include "ui/tutorial/TutorialMediator.h"

namespace belote {

// The list is kept by hand. No mediator gets constructor arguments here, so a new one must be
// creatable without any.
void MediatorsConfig::addBeans(platform::Wiring& wiring) {
    wiring.add<HomeMediator>();
    wiring.add<LobbyMediator>();
    wiring.add<EndGameMediator>();
    wiring.add<OptionsMediator>();
    wiring.add<OptionsApplicationMediator>();
    wiring.add<PopupMediator>();
    wiring.add<SelectTrumpPopupMediator>();
    wiring.add<MakeContractPopupMediator>();
    wiring.add<ConfirmContractPopupMediator>();
    wiring.add<TableMediator>();
    wiring.add<TableInfoMediator>();
    wiring.add<SelectAnnouncementPopupMediator>();
    wiring.add<EndMatchPopupMediator>();
    wiring.add<AbandonGamePopupMediator>();
    wiring.add<NewGamePopupMediator>();
    wiring.add<WaitingPlayersPopupMediator>();
    wiring.add<WebContainerPopupMediator>();
    wiring.add<TutorialMediator>();
    wiring.add<CardDeckMediator>();
}

} // namespace belote
