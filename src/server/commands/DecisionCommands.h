// The commands that carry out a decision for the seat whose turn it is. With an envelope it is the
// player's request; without one, the server decides for a computer player.
#pragma once

#include "server/commands/BaseCommand.h"

namespace belote {

class ChooseTrumpCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::CHOOSE_TRUMP;

    void chooseTrump();
    void chooseTrump(const Envelope& data);

private:
    /// No suit takes that of the turned card.
    void take(std::optional<gameState::CardSuit> suit);
};

class PassTurnCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::PASS_TURN;

    /// Outside the trump rounds and the auction, a pass is an error.
    void pass();
};

class ChooseContractCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::CHOOSE_CONTRACT;

    void chooseContract();

    /// A call that the engine refuses still uses up the turn, but counts as no pass.
    void chooseContract(const Envelope& data);

private:
    void finishCall();
};

class PlayCardCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::PLAY_CARD;

    void playCard();
    void playCard(const Envelope& data);

private:
    void play(gameState::Card card);
};

/// Runs before each turn of the first trick. A computer player declares its best meld; the player
/// is offered theirs, and declares it by a request or declines it by playing a card.
class ChooseAnnounceCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::CHOOSE_ANNOUNCE;

    void chooseAnnounce() { announce(false); }
    void chooseAnnounce(const Envelope& data);

private:
    void announce(bool accepted);
};

/// Runs before each turn of the second trick, and shows the melds before its first card.
class ShowAnnounceCommand : public BaseCommand {
public:
    static constexpr auto NAME = protocol::ResponseName::SHOW_ANNOUNCE;

    void showAnnounce();

private:
    void showMelds();
};

} // namespace belote
