/*
 * Runs each client request once through the real wiring and compares what reaches the server as
 * text. Fields that a decision does not need must be absent and not merely zero, because zero is a
 * valid suit and variant.
 */
#include "client/requests/Requests.h"

#include "client/ClientTest.h"

namespace belote::client {
namespace {

using RequestsTest = ClientTest;

TEST_F(RequestsTest, EachSetsOnlyTheFieldsOfItsDecision) {
    protocol::Card card;
    card.set_suit(protocol::SPADES);
    card.set_rank(protocol::ACE);

    bean<AskToJoinLobbyRequest>().execute();
    bean<AskToJoinGameRequest>().execute(protocol::CLASSIC);
    bean<PassTurnRequest>().execute();
    bean<ChooseTrumpRequest>().execute(protocol::HEARTS);
    // Leaves the suit out, which differs from naming hearts: that is sent as cardSuit: 0.
    bean<ChooseTrumpRequest>().execute(ChooseTrumpRequest::TURNED_CARD);
    // A contract sends its value with exactly one of three fields: all trump, no trump or a suit.
    // Doubling and confirming send no value.
    bean<ChooseContractRequest>().makeContract(80, ChooseContractRequest::ALL_TRUMP);
    bean<ChooseContractRequest>().makeContract(90, ChooseContractRequest::NO_TRUMP);
    bean<ChooseContractRequest>().makeContract(120, protocol::SPADES);
    bean<ChooseContractRequest>().doubleContract();
    bean<ChooseContractRequest>().confirmContract();
    bean<ChooseAnnounceRequest>().execute();
    bean<PlayCardRequest>().execute(card);

    const Texts expected{
        "game.joinLobby askToJoinLobbyRequest { }",
        "game.joinAsPlayer askToJoinGameRequest { beloteVariant: 0 }",
        "game.passTurn passTurnRequest { }",
        "game.chooseTrump chooseTrumpRequest { cardSuit: 0 }",
        "game.chooseTrump chooseTrumpRequest { }",
        "game.chooseContract chooseContractRequest { contractValue: 80 allCardsAsTrump: true }",
        "game.chooseContract chooseContractRequest { contractValue: 90 allCardsNonTrump: true }",
        "game.chooseContract chooseContractRequest { contractValue: 120 trumpSuit: 3 }",
        "game.chooseContract chooseContractRequest { contre: true }",
        "game.chooseContract chooseContractRequest { surcontre: true }",
        "game.chooseAnnounce chooseAnnounceRequest { showAnnounce: true }",
        "game.playCard playCardRequest { playedCard { suit: 3 rank: 7 } }"};
    // Comparing the whole list also catches a request sent twice, left out or out of order.
    EXPECT_EQ(requests, expected);
}

} // namespace
} // namespace belote::client
