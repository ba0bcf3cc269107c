#include "app/shell/MediatorsConfig.h"

#include "ui/decisions/ConfirmContractPopupMediator.h"
#include "ui/decisions/MakeContractPopupMediator.h"
#include "ui/decisions/SelectAnnouncementPopupMediator.h"
#include "ui/decisions/SelectTrumpPopupMediator.h"
#include "ui/results/EndMatchPopupMediator.h"

namespace belote {

void MediatorsConfig::addBeans(platform::Wiring& wiring) {
    wiring.add<SelectTrumpPopupMediator>();
    wiring.add<MakeContractPopupMediator>();
    wiring.add<ConfirmContractPopupMediator>();
    wiring.add<SelectAnnouncementPopupMediator>();
    wiring.add<EndMatchPopupMediator>();
}

} // namespace belote
