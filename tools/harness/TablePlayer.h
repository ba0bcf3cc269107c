// Plays the human seat of the real application, by taps alone.
#pragma once

#include "harness/AppHarness.h"
#include "protocol/Messages.h"
#include "ui/cards/CardView.h"

namespace belote {

class TablePlayer {
public:
    /// What the screen asks of the player. While a meld is offered a card may be played as well.
    enum class Decision { TURNED_CARD, TRUMP_SUIT, BID, COINCHE_ANSWER, MELD, CARD, GAME_OVER };

    /// The seed is that of the player's own random decisions.
    explicit TablePlayer(AppHarness& app, std::uint64_t seed = 1) : _app(app), _random(seed) {}

    /// From the home screen, giving up any saved game, or from the lobby.
    void startGame(protocol::BeloteVariant variant);

    /// From the home screen, with a saved game.
    void continueGame();

    /// None while the others play.
    [[nodiscard]] std::optional<Decision> pendingDecision() const;

    /// Lets time pass until the player is asked something and the cards are at rest.
    Decision waitForDecision();

    /// The cards of the hand that react to a tap, from left to right.
    [[nodiscard]] std::vector<CardView*> playableCards() const;

    // Answers to the decision on the screen. A trump word is a suit's word, "sa" or "ta".
    void pass();
    void takeTurnedCard();
    void chooseSuit(std::string_view trumpWord);
    /// Bids that many steps above the lowest value offered.
    void bid(std::string_view trumpWord, int raises = 0);
    [[nodiscard]] bool mayCoinche() const;
    void coinche();
    void surcoinche();
    void answerMeld(bool declare);
    void playCard(const CardView& card) { _app.tap(card); }

    /// Waits for the next decision and makes it at random.
    void decide();

    /// Decides at random until the condition holds, which is looked at whenever anything has
    /// happened. False when the game ends first.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition);

    /// The same, until a decision of that kind waits, the cards at rest.
    [[nodiscard]] bool playUntil(Decision decision);

    /// Like `playUntil`, but plays again when a game ends. Throws after many games.
    void playGamesUntil(const std::function<bool()>& condition);

    void playToEnd();

    /// From the end-of-game screen.
    void playAgain();

private:
    void decideBid();
    [[nodiscard]] bool oneIn(int count) { return _random.below(count) == 0; }

    AppHarness& _app;
    platform::RandomSource _random;
};

} // namespace belote
