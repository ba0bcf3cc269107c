/*
 * Builds the invite button with its localized label, and opens the Facebook notification dialog
 * with a localized message.
 */
#include "ui/base/FriendInvite.h"

#include "media/LocaleManager.h"
#include "model/Const.h"
#include "ui/base/BaseView.h"

namespace belote {
namespace {

// Texture points, since the label is scaled with its button.
constexpr double LABEL_SIZE = 26;
constexpr double LABEL_OFFSET = 30;

} // namespace

std::shared_ptr<Button> inviteButton() {
    auto button = BaseView::gameButton("main_btnInviteFriends");
    // Local bounds leave out the button's own scale, so the label is laid out in the same texture
    // points as its constants.
    const Rect skin = button->localBounds();
    TextField& label = button->setText(LocaleManager::getString("invite_friends_button"),
                                       {FontName::CenturyGothic, LABEL_SIZE, platform::WHITE});
    label.wordWrap = true;
    // On a skin 300 wide the label is 150 wide and centred at 180, so it spans 105 to 255.
    label.setWidth(skin.width / 2);
    label.centreOn(skin.centre() + Point{LABEL_OFFSET, 0});
    return button;
}

FriendInvite::FriendInvite() : _facebookShare(Const::facebookAppId()) {}

void FriendInvite::open() {
    _facebookShare.notification(LocaleManager::getString("invite_friends_message_facebook"),
                                Const::GAME_NAME);
}

} // namespace belote
