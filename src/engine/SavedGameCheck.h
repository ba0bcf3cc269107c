// Tells whether a match that was read from a text is one that play could have led to.
#pragma once

#include "engine/Match.h"

namespace gameState::SavedGame {

/// Throws an `EngineError` that says what is wrong, unless the match is sound and waits for the
/// player. A match that passes can be played to its end.
void check(const Match& saved);

} // namespace gameState::SavedGame
