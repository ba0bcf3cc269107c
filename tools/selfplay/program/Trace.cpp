/*
 * Turns a running game's requests, responses and restores into JSON objects, one per line, in the
 * order the callbacks fire. The constructor does the subscribing; after that only saves need a
 * call from outside. Protocol messages are encoded and then written as hex, so binary data fits in
 * a JSON string.
 */
#include "selfplay/program/Trace.h"

#include "protocol/Codec.h"
#include "protocol/Messages.h"
#include "server/GameHelper.h"
#include "server/LocalServerEvent.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <span>

namespace belote {
namespace {

// Two digits per byte with no separator: the bytes 0x0a 0xff give "0aff".
std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::as_bytes(std::span(bytes)), ""));
}

} // namespace

Trace::Trace(HeadlessGame& game, std::ostream& out) : _match(game.match()), _out(out) {
    _listeners.push_back(game.wiring.get<GameHelper>().requestReceived.connect(
        [this](std::string_view name, const GameHelper::Envelope& envelope) {
            fmt::print(_out, "{{\"request\": \"{}\", \"envelope\": \"{}\"}}\n", name,
                       toHex(protocol::encode(envelope)));
        }));
    _listeners.push_back(game.wiring.bus().on(LocalServerEvent::RESPONSE,
                                              std::bind_front(&Trace::writeResponse, this)));
    _listeners.push_back(game.restored.connect([this] { _out << "{\"restore\": true}\n"; }));
}

// The text goes in unquoted, so it must itself be JSON without line breaks.
void Trace::writeSave(std::string_view savedText) {
    fmt::print(_out, "{{\"save\": {}}}\n", savedText);
}

void Trace::writeResponse(const LocalResponse& response) {
    // The deal line goes out before the START_MATCH line, so a reader knows the deck first.
    if (response.cmdName == protocol::ResponseName::START_MATCH) {
        writeDeal();
    }
    fmt::print(_out, "{{\"response\": \"{}\", \"frame\": \"{}\"}}\n", response.cmdName,
               toHex(protocol::writeFrame(response.cmd).cmdData));
}

void Trace::writeDeal() {
    std::vector<std::size_t> deck(_match.deck.size());
    std::ranges::transform(_match.deck, deck.begin(), &gameState::Card::index);
    fmt::print(_out, "{{\"deal\": {{\"dealer\": {}, \"deck\": [{}]}}}}\n",
               _match.dealerPos.value().number(), fmt::join(deck, ", "));
}

} // namespace belote
