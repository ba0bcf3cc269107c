/*
 * Builds the client's model and command pipeline with the test standing in for the server.
 * Messages written as protobuf text enter the queue through respond(), and requests from the
 * client arrive in send(), which may answer at once. Watched events are gathered in order as words
 * of one text, so a test can compare a whole sequence. Time moves only when the timers are
 * advanced, as waitForRelease() does.
 */
#include "client/ClientTest.h"

#include "app/pipeline/CommandPipelineConfig.h"
#include "app/pipeline/ModelConfig.h"

#include <google/protobuf/text_format.h>

namespace belote {
namespace {

// These events are noted by name alone, without their arguments. An event missing from the list
// leaves no trace in the text, apart from opened popups, which have a handler of their own.
constexpr std::string_view WATCHED_EVENTS[] = {"add_card",
                                               "add_end_match_popup",
                                               "add_game_info",
                                               "add_game_popup",
                                               "allowed_cards",
                                               "animate_last_table_cards",
                                               "announce",
                                               "announce_cards",
                                               "create_players",
                                               "display_player_contract",
                                               "end_match",
                                               "hide_timer",
                                               "navigate_to_end_game_screens",
                                               "navigate_to_game_screens",
                                               "navigate_to_lobby_screens",
                                               "navigation_history_back",
                                               "passed_pos",
                                               "played_card",
                                               "remove_game_popup",
                                               "remove_menu_history",
                                               "remove_popup_history",
                                               "save_game",
                                               "show_contract",
                                               "start_deal",
                                               "start_timer",
                                               "trump_selected",
                                               "update_game_id",
                                               "update_players",
                                               "update_players_info",
                                               "update_round_score",
                                               "update_score",
                                               "update_table",
                                               "update_table_hint"};

} // namespace

ClientTest::ClientTest() {
    ModelConfig::addBeans(wiring);
    CommandPipelineConfig::addBeans(wiring);
    // The test itself takes the place of the request receiver, so what the client sends ends up in
    // send(). This and the handlers are registered before build().
    wiring.expose<protocol::RequestReceiver>(*this);
    for (const auto event : WATCHED_EVENTS) {
        wiring.handle(platform::EventType<>{event}, [this, event] { note(event); });
    }
    wiring.handle(PopupEvent::OPEN, [this](PopupType type) {
        // The kind of popup is kept as its number, so a type with value 2 is noted as popup_2.
        note(fmt::format("popup_{}", static_cast<int>(type)));
    });
    // Counted apart from the noted events, so the releases of the queue do not appear in their
    // sequence.
    wiring.handle(CommandQueueEvent::UNLOCK_QUEUE, [this] { ++releases; });
    wiring.build();
}

void ClientTest::respond(std::string_view name, const std::string& envelope) {
    google::protobuf::TextFormat::Parser parser;
    // Lets a test write only the fields it cares about; missing required fields do not fail the
    // parse.
    parser.AllowPartialMessage(true);
    protocol::BeloteCommandDescriptor message;
    // A text that does not parse fails the test and leaves this method before anything is queued.
    // It does not stop the caller, which runs on.
    ASSERT_TRUE(parser.ParseFromString(envelope, &message)) << envelope;
    // The message is turned into a frame again, so the queue receives bytes and has to decode them
    // itself.
    queue().addCommand(name, protocol::writeFrame(message));
}

// Takes the fields of the game state as text, without the closing brace, and adds one player for
// each seat. The identifiers are the seat numbers, so giving the profile the number of localSeat
// makes that player the local one. This is done before the response is queued.
void ClientTest::join(const std::string& state, int localSeat) {
    bean<ProfileData>().playerId = std::to_string(localSeat);
    std::string players;
    for (int seat = 0; seat < GameConfig::NUM_PLAYERS; ++seat) {
        // Doubled braces come out single, and {0} is used twice. Seat 2 gives gamePlayers
        // {position: 2 playerId: '2' and so on.
        players += fmt::format(
            " gamePlayers {{position: {0} playerId: '{0}' screenName: '' avatarUrl: ''}}", seat);
    }
    respond("gameJoined", "gameJoinedResponse {roomName: '' playerJoinedId: '' gameState {" +
                              state + players + "}}");
}

platform::Duration ClientTest::waitForRelease() {
    // Jumps exactly to the next timer and returns how long that took. With no timer pending the
    // pause is zero and the clock stays put.
    const auto pause = runtime->timers.untilNext().value_or(0s);
    runtime->timers.advance(pause);
    return pause;
}

void ClientTest::send(std::string_view name, const protocol::BeloteCommandDescriptor& envelope) {
    // Recorded before the answer is given, so a callback that looks at requests already finds this
    // one. With no callback set, the request stays unanswered until the test responds itself.
    requests.push_back(fmt::format("{} {}", name, envelope.ShortDebugString()));
    if (answer) {
        answer();
    }
}

void ClientTest::note(std::string_view event) {
    // A space goes before each event but the first: start_deal and then add_card give "start_deal
    // add_card".
    _events.append(_events.empty() ? "" : " ").append(event);
}

} // namespace belote
