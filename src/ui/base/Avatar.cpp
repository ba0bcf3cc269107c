/*
 * Picks a player's picture by name first and by address second, and gives it a square shape.
 */
#include "ui/base/Avatar.h"

#include "platform/controls/RemoteImage.h"
#include "ui/base/BaseView.h"

namespace belote {
namespace {

// The whole name must match: "Robot 4" has a portrait, while "Robot 5" is treated like a person's
// name.
std::optional<std::string> robotPortraitOf(std::string_view playerName) {
    for (const std::string number : {"1", "2", "3", "4"}) {
        if (playerName == "Robot " + number) {
            return "common_avatar_robot" + number;
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<DisplayObject> avatarPicture(std::string_view playerName,
                                             const std::string& avatarUrl) {
    const auto portrait = robotPortraitOf(playerName);
    auto picture = BaseView::gameImage(portrait.value_or("avatar_noPicture"));
    // The atlas picture's height sets the side for a remote picture too, so both kinds take the
    // same room.
    const double side = picture->height();
    if (!portrait && !avatarUrl.empty()) {
        return std::make_shared<platform::RemoteImage>(avatarUrl, platform::Size{side, side});
    }
    picture->setWidth(side);
    return picture;
}

} // namespace belote
