// What must be true of the whole application after any input whatever.
#pragma once

#include "harness/AppHarness.h"

namespace belote {

/// Whether the window has the focus and no advertisement covers the game.
[[nodiscard]] bool isInSight(const AppHarness& app, bool hasFocus);

/// Describes each broken invariant; empty when all hold.
/// - No error was logged, which covers missing texts and textures.
/// - The table's invariants hold.
/// - The history is a road that a player can take, and its views are those shown, in its order.
/// - The game is paused exactly while it is out of sight.
/// - The banner shows everywhere but in the tutorial, and a web page only within its popup.
/// - While the player is to decide, the saved game is the game on the table.
[[nodiscard]] std::vector<std::string> brokenInvariants(AppHarness& app, bool hasFocus);

} // namespace belote
