// The square picture that stands for a player.
#pragma once

#include "platform/display/DisplayObject.h"

namespace belote {

/// A robot's own portrait; else the picture at the address, if there is one; else a silhouette.
[[nodiscard]] std::shared_ptr<platform::DisplayObject> avatarPicture(std::string_view playerName,
                                                                     const std::string& avatarUrl);

} // namespace belote
