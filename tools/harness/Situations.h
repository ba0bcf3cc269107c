// Games that wait for a chosen decision of the player, and the way to put one on the screen.
#pragma once

#include "harness/AppHarness.h"
#include "playout/Playout.h"

namespace belote::situations {

using Condition = std::function<bool(const Playout&)>;

/// The first turn of the player at which the condition holds, in games that play themselves.
[[nodiscard]] gameState::Match firstTurn(gameState::BeloteVariant variant,
                                         const Condition& condition);

[[nodiscard]] gameState::Match firstTurnIn(gameState::BeloteVariant variant,
                                           gameState::RoundType round);

/// The player is to play their last card of a game.
[[nodiscard]] gameState::Match lastTurn(gameState::BeloteVariant variant);

/// The player, whose best meld is a run of four, is to add a card to so many in the first trick.
[[nodiscard]] gameState::Match meldOffer(std::size_t cardsPlayed);

/// The seats from `firstSeat` on have made these calls in turn; everybody else has passed.
[[nodiscard]] gameState::Match auction(int firstSeat = 0,
                                       const std::vector<gameState::ContractCall>& calls = {});

/// Stores the game as the saved one and continues it from the home screen.
void resume(AppHarness& app, gameState::Match match);

/// The name by which the card is found and tapped.
[[nodiscard]] std::string pictureOf(gameState::Card card);

/// Runs until a view of the class shows.
template <class View>
View& await(AppHarness& app) {
    app.advanceUntil([&app] { return app.find<View>() != nullptr; });
    return *app.find<View>();
}

} // namespace belote::situations
