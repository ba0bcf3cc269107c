// The one texture store, over the three atlases.
#pragma once

#include "platform/display/AssetManager.h"

namespace belote {

struct GameAssets {
    /// Queues the atlases; nothing is loaded yet.
    static void create();

    [[nodiscard]] static platform::AssetManager& assetManager();
};

} // namespace belote
