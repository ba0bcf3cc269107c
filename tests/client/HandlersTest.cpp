/*
 * Feeds server responses through the queue into the client's handlers and checks the events they
 * raise, the pause they ask for and the data they leave for the views. A response is written as
 * protobuf text, runs at once when the queue is free, and changes data objects that the tests read
 * through references into the same wiring. The table of reactions covers events and timing, and
 * the later tests cover the values. Within a test the game goes on from one response to the next,
 * so earlier responses shape what later ones find.
 */
#include "client/ClientTest.h"

namespace belote {
namespace {

using testing::ElementsAre;

// Both strings end in a space, so that further fields can be appended directly.
const std::string COINCHE_GAME = "beloteMatchConfiguration {beloteVariant: 2 targetScore: 1000} ";
const std::string LAST_TRICK = "lastTableCards {position: 1 card {} highlight: true} ";

// An empty list of events means that the response raises none, and a pause left out means that the
// queue is released at once.
struct Reaction {
    std::string name;
    std::string envelope;
    std::string events;
    platform::Duration pause{};
};

// Rows with the same name differ in the fields that change the reaction. An announce of 0 in
// playCard still raises the announce event, since a field that is present counts even when it
// holds zero. A chooseAnnounce that carries a request raises nothing, while one with only a
// response raises the same event as showAnnounce. The rows run in this order within one game.
const Reaction REACTIONS[] = {
    {"startMatch", "", "add_game_info remove_popup_history start_deal", 1s},
    {"startMatch", "startMatchResponse {gameState {gameId: 'new'}}",
     "update_game_id add_game_info remove_popup_history start_deal", 1s},
    {"updateMatchScore", "", "update_round_score update_score"},
    {"endMatch", "", "remove_menu_history add_end_match_popup end_match update_score", 5s},
    {"endMatch", "endMatchResponse {canceledMatch: true}",
     "remove_game_popup popup_5 end_match update_score", 5s},
    {"endBeloteMatch", "", "remove_popup_history navigate_to_end_game_screens"},
    {"notifyPlayerAction", "notifyPlayerActionResponse {actionPos: 0 allowedCards {}}",
     "allowed_cards start_timer add_game_popup save_game", 250ms},
    {"notifyPlayerAction", "notifyPlayerActionResponse {actionPos: 3}",
     "start_timer add_game_popup", 250ms},
    {"passTurn", "", "passed_pos", 1s},
    {"chooseTrump", "", "hide_timer trump_selected", 1s},
    {"chooseContract", "chooseContractResponse {}", "show_contract", 1s},
    {"chooseAnnounce", "chooseAnnounceRequest {} chooseAnnounceResponse {}", ""},
    {"chooseAnnounce", "chooseAnnounceResponse {}", "announce_cards"},
    {"showAnnounce", "chooseAnnounceResponse {}", "announce_cards"},
    {"playCard", "playCardResponse {playedCard {}}", "played_card"},
    {"playCard", "playCardResponse {playedCard {} announce: 0}", "played_card announce"},
    {"changeRound", "", "hide_timer"},
    {"changeRound", "changeRoundResponse {gameState {" + LAST_TRICK + "}}",
     "hide_timer animate_last_table_cards", 3s},
};

class HandlersTest : public ClientTest {
protected:
    /// Runs a response to its release, and gives the events that it raised.
    std::string play(std::string_view name, const std::string& envelope = "") {
        // Drops what earlier steps raised, so that the result belongs to this response alone.
        takeEvents();
        respond(name, envelope);
        waitForRelease();
        return takeEvents();
    }

    // The handlers write to these same objects, so the tests see each change without fetching them
    // again.
    GameData& game = bean<GameData>();
    PlayerBalloonData& balloon = bean<PlayerBalloonData>();
    PlayerDeckData& deck = bean<PlayerDeckData>();
    PopupData& popup = bean<PopupData>();
    TableInfoData& scoreBar = bean<TableInfoData>();
    UserActionsData& intents = bean<UserActionsData>();
};

TEST_F(HandlersTest, EachResponseRaisesItsEventsInOrderAndReleasesOnceAfterItsPause) {
    join();
    takeEvents();
    for (const auto& reaction : REACTIONS) {
        SCOPED_TRACE(reaction.name + " " + reaction.envelope);
        releases = 0;
        respond(reaction.name, reaction.envelope);
        // Taken before any time passes, which shows that the events come ahead of the pause and
        // not after it.
        EXPECT_EQ(takeEvents(), reaction.events);
        // Checks the length of the pause as well as its end: endMatch, for example, must hold the
        // queue for exactly 5s.
        EXPECT_EQ(waitForRelease(), reaction.pause);
        EXPECT_EQ(releases, 1);
    }
}

TEST_F(HandlersTest, AllOfThemAreSkippedWithoutGameScreens) {
    join();
    play("lobbyJoined");
    releases = 0;
    for (const auto& reaction : REACTIONS) {
        respond(reaction.name, reaction.envelope);
    }
    EXPECT_EQ(takeEvents(), "");
    // The clock stands still during the loop, so one release for each row also shows that a
    // skipped response asks for no pause. With a pause the later rows would still be waiting.
    EXPECT_EQ(releases, std::ssize(REACTIONS));
}

TEST_F(HandlersTest, LeavingTheTableServesOneIntentAtATime) {
    join(COINCHE_GAME);
    // With all three set, each departure may serve and clear only one of them.
    intents.rejoinGame = intents.backHome = intents.back = true;
    releases = 0;

    EXPECT_EQ(play("lobbyJoined"), "");
    // Asking to join again keeps the queue held, because the answer is a new game. The three
    // departures after it release once each.
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(play("lobbyJoined"), "navigation_history_back");
    EXPECT_EQ(play("lobbyJoined"), "");
    // No intent is left, so the lobby screens are the default.
    EXPECT_EQ(play("lobbyJoined"), "navigate_to_lobby_screens");
    EXPECT_EQ(releases, 3);
    // The request repeats the variant of the game that was left, here 2.
    EXPECT_THAT(requests,
                ElementsAre("game.joinAsPlayer askToJoinGameRequest { beloteVariant: 2 }"));
}

TEST_F(HandlersTest, ANewGameWaitsForItsPlayersAndACancelledDealForTheShuffle) {
    join();
    EXPECT_EQ(takeEvents(), "navigate_to_game_screens create_players popup_5 update_players_info "
                            "update_players update_game_id");
    EXPECT_TRUE(popup.waitingPlayers);
    play("endMatch", "endMatchResponse {canceledMatch: true}");
    // A cancelled deal raises popup_5 just as a new game does, so this flag is what tells the two
    // apart.
    EXPECT_FALSE(popup.waitingPlayers);
}

TEST_F(HandlersTest, AResumedGameIsRebuiltWithItsContractAndTricks) {
    // A game already in a round gets its table, score bar and cards back instead of the popup that
    // a new game shows. Round 6 on the wire is ROUND_3. The contrePos of 0 is a real seat, so its
    // presence alone must set coinche.
    join(COINCHE_GAME + LAST_TRICK + R"(currentRound: 6 dealerPos: 2 actionPos: 1
        tableCards {position: 2 card {}} tableCards {position: 3 card {}}
        matchConfiguration {contractValue: 90 contractPlayers: [3, 1] allCardsNonTrump: true
                            contrePos: 0})");
    EXPECT_EQ(takeEvents(), "navigate_to_game_screens create_players update_players_info "
                            "update_players update_game_id update_table add_game_info add_card");
    EXPECT_EQ(game.currentRound, protocol::ROUND_3);
    EXPECT_EQ(game.dealerIndex, 2);
    EXPECT_EQ(game.currentPlayerIndex, 1);
    // A contract without trump names no suit, and this must stay distinct from suit 0, which is
    // hearts.
    EXPECT_EQ(game.trumpSuit, std::nullopt);
    EXPECT_EQ(game.contractValue, 90);
    EXPECT_THAT(game.contractPlayers, ElementsAre(3, 1));
    EXPECT_TRUE(game.noCardsTrump && game.coinche);
    EXPECT_FALSE(game.allCardsTrump || game.surcoinche);
    EXPECT_EQ(deck.tableCards.size(), 2);
    EXPECT_EQ(deck.lastTableCards.size(), 1);
    EXPECT_EQ(scoreBar.targetScore, 1000);
}

TEST_F(HandlersTest, AClassicDealGoesFromItsTurnedCardToItsTrumpAndTheNextStartsClean) {
    join("currentRound: 1 trumpCard {rank: 4}");
    EXPECT_EQ(popup.card.value().rank(), protocol::JACK);

    // The players come again with the new state, and their cards replace those held before: seat 0
    // ends with the two cards sent here.
    play("chooseTrump", R"(chooseTrumpResponse {gameState {
        matchConfiguration {trumpSuit: 0 trumpPlayers: [2, 0]}
        gamePlayers {playerId: '0' screenName: '' avatarUrl: '' cards {} cards {}}}})");
    EXPECT_EQ(game.trumpSuit, protocol::HEARTS);
    EXPECT_THAT(game.trumpPlayers, ElementsAre(2, 0));
    EXPECT_EQ(bean<PlayerPos>().getPlayerAt(0)->cards_size(), 2);

    // Points other than zero make the reset by the next deal visible. That deal sends no contract
    // either, so the trump of the last one must go.
    scoreBar.ourPoints = scoreBar.theirPoints = 81;
    play("startMatch", "startMatchResponse {gameState {dealerPos: 3 trumpCard {rank: 7}}}");
    EXPECT_EQ(game.trumpSuit, std::nullopt);
    EXPECT_EQ(game.dealerIndex, 3);
    EXPECT_EQ(popup.card.value().rank(), protocol::ACE);
    EXPECT_EQ(scoreBar.ourPoints + scoreBar.theirPoints, 0);
}

TEST_F(HandlersTest, TheFirstDealShowsTheTargetAlthoughTheTutorialsScoreBarResetIt) {
    int shownTarget = 0;
    // Wipes the score bar during the join, after which only startMatch can bring the target back.
    wiring.handle(ScreenNavigationEvent::NAVIGATE_TO_GAME_SCREENS, [this] { scoreBar.dispose(); });
    // The target is read during the event, so setting it after add_game_info would be too late and
    // leave 0 here.
    wiring.handle(TableInfoEvent::ADD_GAME_INFO, [&] { shownTarget = scoreBar.targetScore; });
    join(COINCHE_GAME);
    play("startMatch", "startMatchResponse {gameState {" + COINCHE_GAME + "}}");
    EXPECT_EQ(shownTarget, 1000);
}

TEST_F(HandlersTest, ScoresAreSeenFromTheLocalSeat) {
    // The scores of a deal are all different, so two fields that were mixed up would show. Those
    // ending in 0 belong to seats 0 and 2, those ending in 1 to seats 1 and 3.
    const std::string scores = R"(updateMatchScoreResponse {
        matchScore {cardsScore0: 1 cardsScore1: 2 beloteScore0: 3 beloteScore1: 4 announceScore0: 5
                    announceScore1: 6 totalScore0: 7 totalScore1: 8 finalScore0: 9 finalScore1: 10
                    drawBonusScore: 11}
        matchHistory {entry {roundId: 1 accumulatedScore0: 100 accumulatedScore1: 62}
                      entry {roundId: 2 accumulatedScore0: 0 accumulatedScore1: 162}}})";
    const auto& deal = bean<EndMatchPopupData>();
    // Lists the scores in the order of the response: seat 2 gives 1, 3, 5, 7, 9 and seat 3 gives
    // 2, 4, 6, 8, 10.
    const auto dealScoreOf = [&deal](int seat) {
        return std::vector{deal.getPlisScore(seat), deal.getBeloteScore(seat),
                           deal.getAnnounceScore(seat), deal.getTotalScore(seat),
                           deal.getScore(seat)};
    };

    join("", 2);
    play("updateMatchScore", scores);
    EXPECT_THAT(scoreBar.matchScores, ElementsAre(ScoreRow{100, 62, 1}, ScoreRow{0, 162, 2}));
    EXPECT_EQ(std::pair(scoreBar.ourPoints, scoreBar.theirPoints), std::pair(7, 8));

    // The same response seen from the other team swaps the columns: ours is 62 + 162 = 224, theirs
    // 100 + 0 = 100. Exactly two rows remain, so the history is replaced and not appended to.
    join("", 3);
    play("updateMatchScore", scores);
    const auto& end = bean<EndGameData>();
    EXPECT_THAT(end.matchScores, ElementsAre(ScoreRow{62, 100, 1}, ScoreRow{162, 0, 2}));
    EXPECT_EQ(std::pair(end.ourAccumulated, end.theirAccumulated), std::pair(224, 100));
    EXPECT_EQ(std::pair(scoreBar.ourAccumulated, scoreBar.theirAccumulated), std::pair(224, 100));
    EXPECT_EQ(std::pair(scoreBar.ourPoints, scoreBar.theirPoints), std::pair(8, 7));
    EXPECT_THAT(dealScoreOf(2), ElementsAre(1, 3, 5, 7, 9));
    EXPECT_THAT(dealScoreOf(3), ElementsAre(2, 4, 6, 8, 10));
    EXPECT_EQ(deal.getBonusScore(), 11);
}

TEST_F(HandlersTest, ABidReplacesTheContractAndShowsAtTheSeatThatSpoke) {
    // The action comes first because it sets the seat that speaks. The contract names only the
    // seat that owns it, which differs when a player doubles the bid of another.
    const auto bid = [this](int seat, const std::string& contract) {
        play("notifyPlayerAction",
             fmt::format("notifyPlayerActionResponse {{actionPos: {}}}", seat));
        play("chooseContract", "chooseContractResponse {" + contract + "}");
    };
    join(COINCHE_GAME);

    bid(1, "contractPos: 1 contractValue: 80 trumpSuit: 0");
    EXPECT_EQ(balloon.contractSuit, protocol::HEARTS);
    EXPECT_EQ(balloon.contractSaTa, "");

    // The hearts of the first bid must not survive a contract without trump.
    bid(0, "contractPos: 0 contractValue: 100 allCardsNonTrump: true");
    EXPECT_EQ(game.trumpSuit, std::nullopt);
    EXPECT_EQ(balloon.contractValue + balloon.contractSaTa, "100sa");

    // Seat 2 doubles the contract of seat 3. The contract belongs to seat 3 and its partner, seat
    // 1, while the balloon opens at seat 2.
    bid(2, "contractPos: 3 contractValue: 250 allCardsAsTrump: true contre: true");
    EXPECT_THAT(game.contractPlayers, ElementsAre(3, 1));
    EXPECT_EQ(game.contractValue, 250);
    EXPECT_EQ(balloon.playerPos, 2);
    EXPECT_EQ(balloon.contractSaTa, "ta");
    EXPECT_TRUE(game.allCardsTrump && game.coinche && balloon.coinche);
    EXPECT_FALSE(game.noCardsTrump || game.surcoinche || balloon.surcoinche);
}

TEST_F(HandlersTest, OnlyACoincheContractComesIntoPlayAndOnlyAtTheFirstTrick) {
    // Puts the client in the round before and sends the one after it, since the handler compares
    // the two.
    const auto change = [this](protocol::RoundType from, const std::string& state) {
        game.currentRound = from;
        return play("changeRound", fmt::format("changeRoundResponse {{gameState {{{} {}: {}}}}}",
                                               state, "currentRound", from + 1));
    };
    const std::string hearts = "matchConfiguration {trumpSuit: 0}";
    const auto auction = protocol::CHOOSING_CONTRACT_COINCHE;
    join();
    for (const auto& contract : Texts{hearts, "matchConfiguration {allCardsAsTrump: true}",
                                      "matchConfiguration {allCardsNonTrump: true}"}) {
        EXPECT_EQ(change(auction, COINCHE_GAME + contract),
                  "hide_timer update_table_hint display_player_contract");
    }
    // The variant is taken from the state in the response: without it nothing is shown, although
    // the responses before named a coinche game.
    EXPECT_EQ(change(auction, hearts), "hide_timer");
    EXPECT_EQ(change(auction, COINCHE_GAME), "hide_timer");
    // The contract is complete here, but the change is from the first trick to the second, so it
    // has been shown already.
    EXPECT_EQ(change(protocol::ROUND_1, COINCHE_GAME + hearts), "hide_timer");
    EXPECT_EQ(game.currentRound, protocol::ROUND_2);
}

TEST_F(HandlersTest, MeldsAndCardsFillTheBalloon) {
    join();
    // A request is a question to the local player and fills the popup. The response below tells of
    // a meld shown at a seat and fills the balloon.
    play("chooseAnnounce", "chooseAnnounceRequest {announce: 2}");
    EXPECT_EQ(popup.announceType, protocol::SQUARE_OF_JACKS);
    EXPECT_TRUE(balloon.showAnnouncePopup);

    play("showAnnounce",
         "chooseAnnounceResponse {announce: 8 announcePos: 1 announceCards {} isWinner: true}");
    EXPECT_EQ(balloon.announce, protocol::SEQUENCE_OF_FIVE_ACE);
    EXPECT_EQ(balloon.playerPos, 1);
    EXPECT_EQ(balloon.announceCards.size(), 1);
    EXPECT_TRUE(balloon.announceWinner);

    // The announce of a played card has no seat of its own, so the balloon moves from seat 1 to
    // the seat that played, 3.
    play("playCard", "playCardResponse {playedCard {rank: 6} playedPos: 3 announce: 1}");
    EXPECT_EQ(deck.playedCard.value().rank(), protocol::KING);
    EXPECT_EQ(deck.playerIndex, 3);
    EXPECT_EQ(balloon.playerPos, 3);
    EXPECT_EQ(balloon.announce, protocol::REBELOTE);
}

} // namespace
} // namespace belote
