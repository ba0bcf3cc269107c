// What must be true of the cards on the screen at any moment of any game.
#pragma once

#include "harness/AppHarness.h"

namespace belote {

/// Describes each broken invariant; empty when all hold, or when no table is shown.
/// - There are 32 cards, each in one place, and no face shows twice.
/// - When the player is to act, and whenever a card reacts, the hand on the screen is the engine's
///   hand and exactly the legal cards react. The tutorial, which has no engine, is exempt.
[[nodiscard]] std::vector<std::string> brokenTableInvariants(const AppHarness& app);

} // namespace belote
