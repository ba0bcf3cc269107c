/*
 * Hands the descriptors of the three atlases to the one asset manager that the runtime holds,
 * which callers reach through the same accessor.
 */
#include "media/GameAssets.h"

#include "platform/runtime/Runtime.h"

namespace belote {

using platform::Runtime;

void GameAssets::create() {
    const auto folder = Runtime::current().options.applicationDir / "atlases";
    for (const char* descriptor : {"belote_game.json", "belote_lobby.json", "belote_main.json"}) {
        assetManager().enqueue(folder / descriptor);
    }
}

platform::AssetManager& GameAssets::assetManager() {
    return Runtime::single<platform::AssetManager>();
}

} // namespace belote
