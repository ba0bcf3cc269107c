/*
 * Adds one object of each model type, so that the beans share their state through them.
 * `DisplayRoot::buildWiring` calls `build` only after all the providers have run.
 */
#include "app/pipeline/ModelConfig.h"

#include "media/SoundHelper.h"
#include "model/ScoreModels.h"
#include "model/ScreenModels.h"
#include "model/TableModels.h"

namespace belote {

void ModelConfig::addBeans(platform::Wiring& wiring) {
    wiring.add<ProfileData>();
    wiring.add<PlayerPos>();
    wiring.add<PopupData>();
    wiring.add<PlayerBalloonData>();
    wiring.add<GameData>();
    wiring.add<PlayerDeckData>();
    wiring.add<TableInfoData>();
    wiring.add<EndMatchPopupData>();
    wiring.add<EndGameData>();
    wiring.add<UserActionsData>();
    wiring.add<WebContainerData>();
    wiring.add<SoundHelper>();
}

} // namespace belote
