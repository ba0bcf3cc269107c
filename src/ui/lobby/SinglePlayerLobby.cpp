/*
 * Stacks the logo and the three offered variant buttons in the height above the bottom row, and
 * adds the settings button to that row. The buttons keep their size; only the logo shrinks when
 * height is short.
 */
#include "ui/lobby/SinglePlayerLobby.h"

#include <algorithm>

namespace belote {
namespace {

// Design points.
constexpr double SMALLEST_GAP = 5;
constexpr double CONFIG_CLEARANCE = 10;

} // namespace

void SinglePlayerLobby::create(double lobbyHeight) {
    addChild(_contree)->visible = false;
    const std::array shown{_belote, _beloteAA, _coinche};
    // One gap lies above each button and one below the last, so three buttons make four gaps.
    const auto gaps = static_cast<double>(shown.size() + 1);
    double freeHeight = lobbyHeight;
    for (const auto& button : shown) {
        freeHeight -= button->height();
    }

    const auto logo = addChild(gameImage("belote_logo"));
    // With a free height of 500 and smallest gaps of 10, the logo may take 460. A logo 400 high
    // keeps its size and the gaps grow to 25.
    const double logoRoom = freeHeight - gaps * points(SMALLEST_GAP);
    logo->setScale(pictureScale() * std::min(1.0, logoRoom / logo->height()));
    logo->x = stageCentre().x - logo->width() / 2;

    const double gap = (freeHeight - logo->height()) / gaps;
    double bottom = logo->height();
    for (const auto& button : shown) {
        addChild(button)->setPosition({stageCentre().x - button->width() / 2, bottom + gap});
        bottom = button->bounds().bottom();
    }
}

Button* SinglePlayerLobby::addConfigButton(double posX, double areaWidth, double posY) {
    _configButton = addChild(gameButton("singleplayer_btnConfig"));
    const double spare = areaWidth - _configButton->width();
    _configButton->setPosition({posX + spare / 2, posY});
    // The button has its place either way; a non-null result tells the caller that too little room
    // is left around it.
    return spare < points(CONFIG_CLEARANCE) ? _configButton.get() : nullptr;
}

} // namespace belote
