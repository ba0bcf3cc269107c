// The server through its router, with a client that only takes notes.
#include "app/pipeline/OfflineMatchConfig.h"
#include "engine/SavedGame.h"
#include "engine/Tables.h"
#include "model/ScreenModels.h"
#include "protocol/Messages.h"
#include "server/GameHelper.h"
#include "support/RuntimeTest.h"

#include <google/protobuf/text_format.h>

namespace belote {
namespace {

using namespace gameState;
using protocol::RequestName;
using testing::ElementsAre;
using testing::StartsWith;
using Envelope = protocol::BeloteCommandDescriptor;

// Hands with which a computer player neither takes, bids nor declares.
constexpr const char* WEAK_FIVE = "7h 7c 7d 7s 8h";
// The coinche tests need eight cards a hand, where the classic deal starts with five. The three
// computer players get the same cards, which does no harm because the tests that use these hands
// play no card.
constexpr const char* WEAK_EIGHT = "7h 7c 7d 7s 8h 8c 8d 8s";

// The fixture is itself the client: it is wired in as the ResponseReceiver, so the server's
// answers come back through addCommand before send() returns. Tests set up the wired Match
// directly, send a request, then look at the response names, their contents and the Match.
class Server : public RuntimeTest, public protocol::ResponseReceiver {
protected:
    Server() {
        wiring.add<ProfileData>();
        wiring.expose<protocol::ResponseReceiver>(*this);
        OfflineMatchConfig::addBeans(wiring);
        wiring.build();
    }

    // Each name is followed by a space, so expected lists that are compared whole end in one. The
    // multimap keeps responses of the same name in the order they came, which received() relies
    // on.
    void addCommand(std::string_view name, protocol::ResponseFrame frame) override {
        names.append(name).append(" ");
        responses.emplace(name, protocol::readFrame(frame));
    }

    /// Sends an envelope written in protobuf's text format, and gives the names of the responses.
    std::string send(std::string_view name, const std::string& text = "") {
        // Empty text parses to an empty envelope, so send(name) is a request without a body. The
        // notes are cleared before the request goes out, so what they hold afterwards belongs to
        // this request even if it throws.
        Envelope envelope;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &envelope));
        names.clear();
        responses.clear();
        wiring.get<GameHelper>().send(name, envelope);
        return names;
    }

    // The enum values are also the numbers of the protocol: Kh goes out as suit 0, rank 6. The
    // card is taken by value, so a caller may pass one straight out of the hand that the request
    // is about to change.
    std::string play(Card card) {
        return send(RequestName::PLAY_CARD,
                    fmt::format("playCardRequest {{ playedCard {{ suit: {} rank: {} }} }}",
                                static_cast<int>(card.suit), static_cast<int>(card.rank)));
    }

    /// The messages inside the last request's responses of that name, as text.
    std::vector<std::string> received(const std::string& name) const {
        // The printed envelope has the form "name { passedPos: 3 }". The text is cut after the
        // first "{ " and before the closing " }", which leaves "passedPos: 3". This needs an
        // envelope that holds a single message with at least one field set.
        std::vector<std::string> texts;
        for (auto [next, end] = responses.equal_range(name); next != end; ++next) {
            const std::string text = next->second.ShortDebugString();
            const std::size_t start = text.find("{ ") + 2;
            texts.push_back(text.substr(start, text.size() - start - 2));
        }
        return texts;
    }

    // The reference points into responses, so it holds until the next send() clears them. When no
    // such response came, the empty default envelope makes the expectations fail on their values
    // instead of ending the test with an exception.
    const Envelope& first(const std::string& name) const {
        return responses.contains(name) ? responses.lower_bound(name)->second
                                        : Envelope::default_instance();
    }

    // A refusal must leave no trace: the request throws, the Match equals the copy taken
    // beforehand, and no response went out before the failure.
    void expectRefused(std::string_view name, const std::string& text, const std::string& error) {
        const Match before = match();
        EXPECT_THAT([&] { send(name, text); }, failsWith(error)) << text;
        EXPECT_EQ(match(), before) << text;
        EXPECT_EQ(names, "") << text;
    }

    /// A deal in which the player speaks first and the computer players all hold that hand.
    void sitDown(BeloteVariant variant, const char* robotHand) {
        match() = dealtMatch(variant);
        for (const int seat : {1, 2, 3}) {
            setHand(match(), seat, robotHand);
        }
    }

    // Gives the object the server itself works on, so assigning to match() replaces the state of
    // the table for the next request.
    Match& match() const { return wiring.get<Match>(); }

    platform::Wiring wiring;
    std::string names;
    std::multimap<std::string, Envelope> responses;
};

TEST_F(Server, AJoinDealsAndRunsUpToThePlayersTurnWithoutShowingOtherHands) {
    EXPECT_THAT(send(RequestName::JOIN_AS_PLAYER),
                StartsWith("gameJoined updateMatchScore startMatch notifyPlayerAction"));

    // The join is answered before the cards are dealt, so this state has no dealer yet; the deal
    // follows in startMatch.
    const auto& joined = first("gameJoined").gamejoinedresponse();
    EXPECT_EQ(joined.playerjoinedid(), "singlePlayerOffline");
    EXPECT_EQ(joined.gamestate().belotematchconfiguration().targetscore(), 500);
    EXPECT_FALSE(joined.gamestate().has_dealerpos());
    // The player's own five cards are in the message. Seat 1 is compared as whole text, so a card,
    // or any other added field, would make the test fail.
    const auto& dealt = first("startMatch").startmatchresponse().gamestate();
    EXPECT_TRUE(dealt.has_trumpcard());
    EXPECT_EQ(dealt.gameplayers(0).cards_size(), 5);
    EXPECT_EQ(dealt.gameplayers(1).ShortDebugString(),
              R"(position: 1 playerId: "Bot 1" screenName: "Robot 1" avatarUrl: "")");
    EXPECT_EQ(match().actionPos, PLAYER_SEAT);
}

TEST_F(Server, RoutesByTheSecondPieceOfTheNameAndIgnoresRequestsOutOfPhase) {
    EXPECT_EQ(send("any.joinLobby.more"), "lobbyJoined ");
    // The first name has no second piece and the next has an empty one. The rest name real
    // requests, but no game has been joined yet. They are passed over without a response and
    // without an exception.
    for (const char* name : {"joinLobby", "game.", "game.startMatch", "game.playCard",
                             "game.chooseTrump", "game.chooseContract", "game.chooseAnnounce"}) {
        EXPECT_EQ(send(name), "") << name;
    }
}

TEST_F(Server, BadRequestsFailAndChangeNothing) {
    // The variants in use are 0 to 2, so these lie just outside both ends.
    for (const std::string variant : {"-1", "3", "4"}) {
        expectRefused(RequestName::JOIN_AS_PLAYER,
                      "askToJoinGameRequest { beloteVariant: " + variant + " }", "Variante");
    }
    match() = dealtMatch(BeloteVariant::COINCHE);
    expectRefused(RequestName::JOIN_AS_PLAYER, "", "não está vazia");
    // The value 80 is a valid bid, so the refusal can come only from the suit, which ends at 3.
    expectRefused(RequestName::CHOOSE_CONTRACT,
                  "chooseContractRequest { contractValue: 80 trumpSuit: 4 }", "Naipe inválido: 4");
    // Here the suit is valid and the value is wrong: 75 is too low and 85 falls between two steps.
    // The first value is 47 below the largest 32-bit integer, so arithmetic done on it before the
    // range check could overflow.
    for (const std::string value : {"2147483600", "75", "85", "390", "480"}) {
        expectRefused(RequestName::CHOOSE_CONTRACT,
                      "chooseContractRequest { contractValue: " + value + " trumpSuit: 0 }",
                      "Valor de contrato fora da escala: " + value);
    }

    match() = dealtMatch(BeloteVariant::CLASSIC);
    MatchHelper::moveToNextRound(match());
    expectRefused(RequestName::CHOOSE_TRUMP, "chooseTrumpRequest { cardSuit: -1 }", "Naipe");

    match() = matchInTrick(Trump::HEARTS, "Ah", "7h 7s");
    expectRefused(RequestName::PASS_TURN, "", "Player tentou passar fora");
    expectRefused(RequestName::PLAY_CARD, "", "Player tentou jogar uma carta inválida");
    // Hearts are led and the hand is 7h 7s. Suit 0 with rank 0 is the 7h, a legal card, so a
    // missing field must not be read as zero, and 256 or -256 must not be cut to eight bits, which
    // would also give 0. The other two are a card that does not follow suit and one that is not in
    // the hand.
    for (const std::string card : {"", "suit: 0", "suit: 3 rank: 0", "suit: 0 rank: 1",
                                   "suit: 256 rank: 0", "suit: 0 rank: -256"}) {
        expectRefused(RequestName::PLAY_CARD, "playCardRequest { playedCard { " + card + " } }",
                      "Player tentou jogar uma carta inválida");
    }
}

TEST_F(Server, TwoRoundsOfPassesCancelTheDeal) {
    sitDown(BeloteVariant::CLASSIC, WEAK_FIVE);
    send(RequestName::PASS_TURN);
    EXPECT_EQ(match().currentRound, RoundType::CHOOSING_TRUMP_SUIT);

    EXPECT_THAT(send(RequestName::PASS_TURN),
                testing::HasSubstr("passTurn changeRound endMatch startMatch"));
    EXPECT_TRUE(first("endMatch").endmatchresponse().canceledmatch());
    // Turns run 0, 3, 2, 1. Seat 0 spoke first, so seat 1 had dealt, and the next deal falls to
    // seat 0. The cancelled deal leaves no entry in the score history.
    EXPECT_EQ(first("startMatch").startmatchresponse().gamestate().dealerpos(), 0);
    EXPECT_TRUE(match().matchHistory.scoreHistory.empty());
}

TEST_F(Server, ACoincheSkipsTheCoinchersPartner) {
    sitDown(BeloteVariant::COINCHE, WEAK_EIGHT);
    // updateContract files the bid under the seat whose turn it is, so the turn is lent to seat 1
    // and then given back to the player.
    match().actionPos = Seat(1);
    MatchHelper::updateContract({80, CardSuit::HEARTS}, match());
    match().actionPos = PLAYER_SEAT;

    send(RequestName::CHOOSE_CONTRACT, "chooseContractRequest { contre: true }");

    EXPECT_THAT(received("chooseContract"),
                ElementsAre("contractPos: 1 contractValue: 80 trumpSuit: 0 contre: true"));
    // After the player at 0 the turn would go 3, 2, 1. Seat 2 is the player's partner and is left
    // out, and two passes are enough to start the first trick.
    EXPECT_THAT(received("passTurn"), ElementsAre("passedPos: 3", "passedPos: 1"));
    EXPECT_EQ(match().currentRound, RoundType::ROUND_1);
}

TEST_F(Server, ARefusedBidUsesTheTurnButIsNoPassAndASurcoincheEndsTheAuction) {
    sitDown(BeloteVariant::COINCHE, WEAK_EIGHT);
    // A value without a trump suit or a no-trump flag is no complete bid. It is answered with -1
    // for both fields instead of an exception.
    send(RequestName::CHOOSE_CONTRACT, "chooseContractRequest { contractValue: 80 }");
    EXPECT_THAT(received("chooseContract"), ElementsAre("contractPos: -1 contractValue: -1"));
    // The three passes are those of the computer players. Had the refused bid counted as a fourth,
    // the auction would have ended here.
    EXPECT_EQ(match().passedCount, 3);

    // The turn is back with the player, so this contract belongs to seats 0 and 2, and seat 1 is
    // entered as the one who doubled it. The surcoinche then closes the auction at once: the
    // response list has no passTurn in it.
    MatchHelper::updateContract({.contractValue = 90, .noCardsTrump = true}, match());
    match().matchConfiguration.coinchePlayerPos = Seat(1);
    EXPECT_EQ(send(RequestName::CHOOSE_CONTRACT, "chooseContractRequest { surcontre: true }"),
              "chooseContract changeRound chooseAnnounce notifyPlayerAction ");
    EXPECT_EQ(first("changeRound")
                  .changeroundresponse()
                  .gamestate()
                  .matchconfiguration()
                  .ShortDebugString(),
              "contractPlayers: 0 contractPlayers: 2 contractValue: 90 allCardsAsTrump: false "
              "allCardsNonTrump: true contrePos: 1 surcontrePos: 0");
}

TEST_F(Server, MeldsAreOfferedDeclaredAndShownWhenTheyWinOrHaveARival) {
    match() = matchInTrick(Trump::HEARTS, "", "Jh Qh Kh Ah 7c 7d 7s 9s");
    // The four hands share out the 32 cards without repeats. The player has the sequence Jh to Ah,
    // seat 1 has 7h 8h 9h, and seat 3 has 8 to 10 in both clubs and diamonds. Seat 2 has no meld,
    // so nothing is shown for it.
    setHand(match(), 1, "7h 8h 9h Jc Kc Jd Kd Js");
    setHand(match(), 2, "Th Qc Ac Qd Ad 8s Ts Qs");
    setHand(match(), 3, "8c 9c Tc 8d 9d Td Ks As");

    // Without a body the request asks what can be declared; the second one, with showAnnounce set,
    // declares it. The melds are shown to the table once the player's first card is down.
    EXPECT_EQ(send(RequestName::CHOOSE_ANNOUNCE), "chooseAnnounce notifyPlayerAction ");
    EXPECT_EQ(first("chooseAnnounce").chooseannouncerequest().announce(),
              protocol::SEQUENCE_OF_FOUR_ACE);
    EXPECT_EQ(send(RequestName::CHOOSE_ANNOUNCE, "chooseAnnounceRequest { showAnnounce: true }"),
              "chooseAnnounce ");
    play(card("Jh"));

    const auto shown = [](const char* start, const char* end) {
        return testing::AllOf(StartsWith(start), testing::EndsWith(end));
    };
    EXPECT_THAT(received("showAnnounce"),
                ElementsAre(shown("announce: 12 announcePos: 0", "isWinner: true"),
                            shown("announce: 22 announcePos: 1", "isWinner: false"),
                            shown("announce: 21 announcePos: 3", "isWinner: false")));
    // The jack is the highest trump, so the player won the first trick and leads again. The
    // player's own card is the first playCard response; those of the computer players follow it.
    play(card("Kh"));
    EXPECT_EQ(received("playCard").at(0),
              "playedCard { suit: 0 rank: 6 } playedPos: 0 announce: 0");
}

TEST_F(Server, AGameRestoredInTheLastTrickFilesItsDealOnce) {
    Playout game(BeloteVariant::COINCHE, 1);
    // Stops where the player is about to play in the eighth and last trick, with one card left in
    // hand.
    while (game.match.currentRound != RoundType::ROUND_8 || game.match.actionPos != PLAYER_SEAT) {
        game.step();
    }
    SavedGame::restore(SavedGame::write(game.match), match());

    // There is no startMatch among the responses: joining goes on with the restored deal and does
    // not deal again or file a score.
    EXPECT_EQ(send(RequestName::JOIN_AS_PLAYER), "gameJoined updateMatchScore notifyPlayerAction ");
    EXPECT_TRUE(match().matchHistory.scoreHistory.empty());
    const auto& lastTrick = first("gameJoined").gamejoinedresponse().gamestate().lasttablecards();
    EXPECT_EQ(std::ranges::count_if(lastTrick, &protocol::TableCard::highlight), 1);

    EXPECT_THAT(play(match().actingPlayer().cards.at(0)),
                testing::HasSubstr("playCard updateMatchScore changeRound endMatch"));
    // The one entry comes from finishing the trick. Neither the restore nor the join may add
    // another for the same deal.
    EXPECT_EQ(match().matchHistory.scoreHistory.size(), 1U);
}

} // namespace
} // namespace belote
