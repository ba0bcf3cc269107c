/*
 * Lays out the home screen from its outer edges inwards. The header gives its lower edge, the
 * bottom row its upper edge, and the play button is centred between them.
 */
#include "ui/home/HomeView.h"

#include "ui/base/FriendInvite.h"

#include <numeric>

namespace belote {
namespace {

// Design points.
constexpr double CORNER_MARGIN = 10;
constexpr double LOGO_GAP = 20;
constexpr double BANNER_GAP = 15;

} // namespace

void HomeView::init(double bannerHeight) {
    addChild(backgroundImage("main_bkg_01"));
    const double logoBottom = addHeader();
    // Added before the row, which takes its width from this button, but placed last, when both
    // edges are known.
    _singlePlayerButton = addChild(gameButton("main_btnPlayNow"));
    const double rowTop = addBottomRow(currentStageHeight() - bannerHeight - points(BANNER_GAP));
    // With the logo ending at 200 and the row starting at 400, the centre is at 300.
    _singlePlayerButton->centreOn({stageCentre().x, std::midpoint(logoBottom, rowTop)});
}

double HomeView::addHeader() {
    const double margin = points(CORNER_MARGIN);
    const auto topLogo = addChild(gameImage("main_logo"));
    topLogo->setPosition({margin, margin});

    _moreGames = addChild(gameButton("btnMoreGames_fr"));
    _moreGames->setPosition({currentStageWidth() - margin - _moreGames->width(), margin});

    const auto gameLogo = addChild(gameImage("belote_logo"));
    gameLogo->setPosition(
        {stageCentre().x - gameLogo->width() / 2, topLogo->bounds().bottom() + points(LOGO_GAP)});
    return gameLogo->bounds().bottom();
}

// Lines the row up with the play button's sides. On a stage 800 wide with a play button of 300,
// `left` is 250; an invite button 60 wide then stands at 490 and ends at 550.
double HomeView::addBottomRow(double bottom) {
    const double left = stageCentre().x - _singlePlayerButton->width() / 2;
    _configButton = addChild(gameButton("main_btnSound_config"));
    // The settings button's height sets the top edge for all three.
    const double top = bottom - _configButton->height();
    _configButton->setPosition({left, top});

    _inviteFriends = addChild(inviteButton());
    _inviteFriends->setPosition({currentStageWidth() - left - _inviteFriends->width(), top});

    _soundButton = add<platform::ToggleButton>(tex("main_btnSound_on"), tex("main_btnSound_off"));
    _soundButton->name = "main_btnSound";
    // Scaled before its width is used for centring below.
    _soundButton->setScale(pictureScale());
    // The middle of the free space, not of the stage: the two differ when the outer buttons have
    // unequal widths.
    const double gapCentre = std::midpoint(_configButton->bounds().right(), _inviteFriends->x);
    _soundButton->setPosition({gapCentre - _soundButton->width() / 2, top});
    return top;
}

} // namespace belote
