/*
 * Checks a Protocol Buffers codec byte for byte: what messages are written as, what is read back,
 * and which input is refused. Helpers turn protobuf text into a message and spaced hex into bytes,
 * so a test pairs the two and runs them both ways. The codec is stricter or looser than usual
 * protobuf in places: unset required numbers are written as zero, and a singular field met twice
 * is an error. The frame tests add the length that precedes an envelope.
 */
#include "protocol/Codec.h"

#include "protocol/Commands.h"
#include "protocol/Messages.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <sstream>

namespace {

using namespace protocol;
using testing::StartsWith;

// Reads hex numbers separated by spaces, so "1" is as good as "01", but "0800" would be read as
// one number and lose its upper part.
std::string bytes(const std::string& hex) {
    std::istringstream digits(hex);
    std::string result;
    for (int byte = 0; digits >> std::hex >> byte;) {
        result += static_cast<char>(byte);
    }
    return result;
}

template <class Message>
Message message(const std::string& text) {
    google::protobuf::TextFormat::Parser parser;
    // Lets a text leave out required fields, which the tests of unset and absent fields depend on.
    parser.AllowPartialMessage(true);
    Message result;
    EXPECT_TRUE(parser.ParseFromString(text, &result)) << text;
    return result;
}

template <class Message>
Message decoded(const std::string& hex) {
    Message result;
    decode(bytes(hex), result);
    return result;
}

// The decoded side is compared through DebugString, which prints a field that is set to zero but
// not an unset one. So "suit: 0" and "" stay apart, as do "08 00" and no bytes.
template <class Message>
void expectBothWays(const std::string& text, const std::string& hex) {
    EXPECT_EQ(encode(message<Message>(text)), bytes(hex)) << text;
    EXPECT_EQ(decoded<Message>(hex).DebugString(), message<Message>(text).DebugString());
}

template <class Message>
std::string failureOf(const std::string& hex) {
    try {
        decoded<Message>(hex);
    } catch (const CodecError& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST(Codec, SharedMessagesHaveTheirBytes) {
    expectBothWays<Card>("", "");
    expectBothWays<Card>("suit: 0", "08 00");
    expectBothWays<Card>("suit: 9", "08 09");
    // A negative number is extended to 64 bits, at 7 bits a byte: nine bytes of FF and a last 01.
    expectBothWays<Card>("rank: -1", "10 FF FF FF FF FF FF FF FF FF 01");
    expectBothWays<TableCard>("position: 2 card {suit: 3 rank: 7}", "08 02 12 04 08 03 10 07");
    expectBothWays<TableCard>("position: 2 card {suit: 3 rank: 7} highlight: false",
                              "08 02 12 04 08 03 10 07 18 00");
    expectBothWays<MatchConfiguration>("trumpPlayers: [1, 3]", "10 01 10 03");
}

TEST(Codec, RequestsHaveTheirBytes) {
    expectBothWays<AskToJoinLobbyRequest>("", "");
    expectBothWays<PassTurnRequest>("", "");
    expectBothWays<ChooseTrumpRequest>("", "");
    expectBothWays<AskToJoinGameRequest>("beloteVariant: 2", "08 02");
    expectBothWays<ChooseTrumpRequest>("cardSuit: 0", "08 00");
    expectBothWays<ChooseAnnounceRequest>("showAnnounce: true announce: 2", "08 01 10 02");
    expectBothWays<PlayCardRequest>("playedCard {suit: 3 rank: 7}", "0A 04 08 03 10 07");
    expectBothWays<ChooseContractRequest>("contractValue: 80 trumpSuit: 3", "10 50 18 03");
    // 160 takes two bytes, the low 7 bits first: A0 is 32 with the continuation bit, and 01 adds
    // 128.
    expectBothWays<ChooseContractRequest>("contractValue: 160 trumpSuit: 0", "10 A0 01 18 00");
    expectBothWays<ChooseContractRequest>("contractValue: 90 allCardsNonTrump: true",
                                          "10 5A 28 01");
    expectBothWays<ChooseContractRequest>("contractValue: 470 allCardsAsTrump: true",
                                          "10 D6 03 20 01");
    expectBothWays<ChooseContractRequest>("contre: true", "30 01");
    expectBothWays<ChooseContractRequest>("contre: false surcontre: true", "30 00 38 01");
}

TEST(Codec, ResponsesHaveTheirBytes) {
    expectBothWays<EndBeloteMatchResponse>("", "");
    expectBothWays<PongResponse>("", "");
    expectBothWays<LobbyJoinedResponse>("lobbyName: ''", "0A 00");
    expectBothWays<GameJoinedResponse>("roomName: '' playerJoinedId: 'p' gameState {}",
                                       "0A 00 12 01 70 1A 00");
    expectBothWays<EndMatchResponse>("canceledMatch: true", "08 01");
    expectBothWays<PassTurnResponse>("passedPos: 0", "08 00");
    expectBothWays<PlayCardResponse>("playedCard {suit: 0 rank: 6} playedPos: 2",
                                     "0A 04 08 00 10 06 10 02");
    expectBothWays<PlayCardResponse>("playedCard {suit: 0 rank: 6} playedPos: 2 announce: 0",
                                     "0A 04 08 00 10 06 10 02 18 00");
    expectBothWays<ChooseContractResponse>(
        "contractPos: 1 contractValue: 100 trumpSuit: 1 contre: true", "08 01 10 64 18 01 30 01");
    expectBothWays<ChooseContractResponse>(
        "contractPos: 3 contractValue: 250 allCardsAsTrump: true", "08 03 10 FA 01 20 01");
    expectBothWays<ChooseAnnounceResponse>("announce: 8 announcePos: 0", "08 08 10 00");
    expectBothWays<NotifyPlayerActionResponse>("currentRound: 3 actionPos: 1", "08 03 10 01");
    expectBothWays<NotifyPlayerActionResponse>("currentRound: 4 actionPos: 0 allowedCards {suit: 1 "
                                               "rank: 7} allowedCards {suit: 2 rank: 0}",
                                               "08 04 10 00 1A 04 08 01 10 07 1A 04 08 02 10 00");
    expectBothWays<BeloteCommandDescriptor>("endMatchResponse {canceledMatch: false}",
                                            "92 06 02 08 00");
    // Fields are written by number, not in the order of the text: the request is field 19 (9A 01)
    // and goes before the response, field 20 (A2 01).
    expectBothWays<BeloteCommandDescriptor>(
        "chooseAnnounceResponse {announce: 8 announcePos: 0} chooseAnnounceRequest {announce: 8}",
        "9A 01 02 10 08 A2 01 04 08 08 10 00");
}

TEST(Codec, RequiredNumbersNeverSetAreWrittenAsZeroAtAnyDepth) {
    EXPECT_EQ(encode(message<BeloteCommandDescriptor>("endMatchResponse {}")),
              bytes("92 06 02 08 00"));
    // Fields 1 and 3 of the entry were not set; they appear as 08 00 and 18 00, and the length of
    // 6 counts them.
    EXPECT_EQ(encode(message<MatchHistory>("entry {accumulatedScore0: 5}")),
              bytes("0A 06 08 00 10 05 18 00"));
}

TEST(Codec, AbsentRequiredTextsAndMessagesFailOnlyTheEncoding) {
    EXPECT_THROW((void)encode(message<BeloteCommandDescriptor>("lobbyJoinedResponse {}")),
                 CodecError);

    const auto withoutCard = decoded<TableCard>("08 01");
    EXPECT_EQ(withoutCard.position(), 1);
    EXPECT_FALSE(withoutCard.has_card());
    EXPECT_THROW((void)encode(withoutCard), CodecError);
}

TEST(Codec, ASingularFieldMetTwiceFailsByName) {
    EXPECT_EQ(failureOf<Card>("08 01 08 02"), "Bad data format: Card.suit cannot be set twice.");
    EXPECT_EQ(failureOf<ChooseTrumpRequest>("08 01 08 02"),
              "Bad data format: ChooseTrumpRequest.cardSuit cannot be set twice.");
    EXPECT_EQ(failureOf<ChooseContractResponse>("08 01 10 50 08 02"),
              "Bad data format: ChooseContractResponse.contractPos cannot be set twice.");
    // The same value twice is refused too, and the error names the innermost message, Card, not
    // GameState.
    EXPECT_EQ(failureOf<GameState>("32 06 12 04 10 01 10 01"),
              "Bad data format: Card.rank cannot be set twice.");
    EXPECT_EQ(failureOf<BeloteCommandDescriptor>("8A 01 00 8A 01 00"),
              "Bad data format: BeloteCommandDescriptor.playCardResponse cannot be set twice.");
    EXPECT_EQ(decoded<GameState>("32 02 08 01 32 02 08 02").tablecards_size(), 2);
}

TEST(Codec, PackedRunsAndUnknownFieldsAreRead) {
    // A packed run (tag 12 with a length) is accepted but written back as one tag per number.
    EXPECT_EQ(encode(decoded<MatchConfiguration>("12 02 01 03")), bytes("10 01 10 03"));
    EXPECT_EQ(encode(decoded<MatchConfiguration>("10 01 12 01 03")), bytes("10 01 10 03"));

    // Field 15 comes twice here without an error, as it is unknown to Card. The unknown bytes are
    // kept in order and written after the known field.
    const std::string unknown = "78 05 78 06 71 1 2 3 4 5 6 7 8 6D 1 2 3 4 62 01 FF";
    EXPECT_EQ(encode(decoded<Card>(unknown + " 08 01")), bytes("08 01 " + unknown));
}

TEST(Codec, MalformedBytesFail) {
    // Among these are a tag without a value, a number that runs past the end, field number 0,
    // groups (7B, 7C), wire types 6 and 7, and lengths beyond the data. In "42 01 08 01" the inner
    // message ends after its tag, though a byte follows. The last length is 2^64 - 1.
    for (const char* hex :
         {"18", "18 80", "00 00", "7B 7C", "7E 00", "7F 00", "79 01 02", "7D 01", "42 03 08 01",
          "42 01 08 01", "42 02 7B 7C", "12 03 12 01 80", "52 FF FF FF FF FF FF FF FF FF 01"}) {
        EXPECT_THAT(failureOf<GameState>(hex), StartsWith("Bad data format: ")) << hex;
    }
}

TEST(ResponseFrame, IsTheEnvelopeAfterItsLength) {
    const auto frameOf = [](const std::string& text) {
        return writeFrame(message<BeloteCommandDescriptor>(text));
    };
    EXPECT_EQ(frameOf("").cmdData, bytes("00"));
    EXPECT_EQ(frameOf("endBeloteMatchResponse {}").cmdData, bytes("03 9A 06 00"));
    EXPECT_EQ(frameOf("lobbyJoinedResponse {lobbyName: ''}").cmdData, bytes("04 2A 02 0A 00"));

    const std::string longText(300, 'x');
    EXPECT_EQ(
        readFrame(frameOf("errorResponse {message: '" + longText + "'}")).errorresponse().message(),
        longText);
}

TEST(ResponseFrame, IsReadExactlyToItsLength) {
    // The length is 3, so the FF after those bytes is ignored. Below, a length of 10 with four
    // bytes behind it fails, as does a frame without a length.
    EXPECT_TRUE(readFrame({bytes("03 9A 06 00 FF")}).has_endbelotematchresponse());
    EXPECT_THROW((void)readFrame({bytes("0A 2A 02 0A 00")}), CodecError);
    EXPECT_THROW((void)readFrame({}), CodecError);
}

} // namespace
