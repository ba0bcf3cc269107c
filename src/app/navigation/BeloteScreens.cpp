/*
 * Binds each screen's name to a function that builds its views, so navigation can make a screen
 * afresh each time it shows it.
 */
#include "app/navigation/BeloteScreens.h"

#include "ui/home/HomeView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/results/EndGameView.h"
#include "ui/scorebar/TableInfoView.h"
#include "ui/table/TableView.h"
#include "ui/tutorial/TutorialView.h"

namespace belote {
namespace {

// Each instance is a plain function that fits `ScreenSet::makeViews`. The views keep the order of
// the arguments, so the first class named is the lowest layer.
template <class... View>
ScreenSet::Views viewsOf() {
    return {std::make_shared<View>()...};
}

} // namespace

const ScreenSet BeloteScreens::homeScreens{"home", viewsOf<HomeView>};
const ScreenSet BeloteScreens::lobbyScreens{"lobby", viewsOf<LobbyView>};
const ScreenSet BeloteScreens::gameScreens{"game", viewsOf<TableView, TableInfoView>};
const ScreenSet BeloteScreens::endScreens{"endGame", viewsOf<EndGameView>};
const ScreenSet BeloteScreens::tutorialScreens{"tutorial",
                                               viewsOf<TableView, TableInfoView, TutorialView>};

} // namespace belote
