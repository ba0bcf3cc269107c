/*
 * Picks how a turn opens: in a match with melds, ROUND_1 goes to declaring and ROUND_2 to showing,
 * while any other case goes straight to the turn notice.
 */
#include "server/commands/BaseCommand.h"

namespace belote {

bool BaseCommand::isDeclaringMelds() const {
    return match().hasAnnounces() && match().currentRound == gameState::RoundType::ROUND_1;
}

bool BaseCommand::isShowingMelds() const {
    return match().hasAnnounces() && match().currentRound == gameState::RoundType::ROUND_2;
}

void BaseCommand::beginTurn() const {
    if (isDeclaringMelds()) {
        raise(LocalServerEvent::CHOOSE_ANNOUNCE);
    } else if (isShowingMelds()) {
        raise(LocalServerEvent::SHOW_ANNOUNCE);
    } else {
        raise(LocalServerEvent::NOTIFY_TURN);
    }
}

} // namespace belote
