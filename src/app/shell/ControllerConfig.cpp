/*
 * Registers the navigation controller, and the cross-promotion with this application's identifier
 * and language, in the wiring it is given.
 */
#include "app/shell/ControllerConfig.h"

#include "app/navigation/ScreenNavigationController.h"
#include "model/Const.h"
#include "services/crosspromotion/Crosspromotion.h"

namespace belote {

void ControllerConfig::addBeans(platform::Wiring& wiring) {
    wiring.add<ScreenNavigationController>();
    wiring.add<Crosspromotion>(Const::APPLICATION, Const::GAME_LANGUAGE);
}

} // namespace belote
