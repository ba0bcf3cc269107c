// A game in progress as one JSON text, written while the player is to act.
#pragma once

#include "engine/Match.h"

#include <string_view>

namespace gameState::SavedGame {

/// The seats' last bids are left out: after a restore, the computer players may bid again.
[[nodiscard]] std::string write(const Match& match);

/// Replaces the match by the saved one and sets `matchCreated`. A text that is not a sound game
/// waiting for the player is refused with an `EngineError` that says why, and nothing changes.
void restore(std::string_view text, Match& match);

} // namespace gameState::SavedGame
