// Whatever the responses hold, each releases the queue once and the queue goes on.
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"
#include "model/GameEvents.h"
#include "protocol/Codec.h"
#include "protocol/Commands.h"
#include "protocol/Messages.h"
#include "selfplay/game/HeadlessGame.h"
#include "server/LocalServerEvent.h"

#include <google/protobuf/stubs/logging.h>

namespace belote::fuzz {
namespace {

using protocol::ResponseName;

// Feeds runs of responses to the queue of a headless game and checks how often the queue is
// released. Inputs are a flat byte format that split reads and join writes; run, seeds and mutate
// all go through these two. Seeds are recorded from games played against the local server, and
// mutation changes one frame inside such a run or the raw bytes. A name is stored as its position
// in this array, so a new order gives saved inputs another meaning.
constexpr std::array NAMES{ResponseName::LOBBY_JOINED,    ResponseName::GAME_JOINED,
                           ResponseName::START_MATCH,     ResponseName::NOTIFY_PLAYER_ACTION,
                           ResponseName::PASS_TURN,       ResponseName::CHOOSE_TRUMP,
                           ResponseName::CHOOSE_CONTRACT, ResponseName::CHOOSE_ANNOUNCE,
                           ResponseName::SHOW_ANNOUNCE,   ResponseName::PLAY_CARD,
                           ResponseName::CHANGE_ROUND,    ResponseName::UPDATE_MATCH_SCORE,
                           ResponseName::END_MATCH,       ResponseName::END_BELOTE_MATCH};

struct Response {
    std::string_view name;
    protocol::ResponseFrame frame;
};

// An input is a run of responses: a byte for the name, two for the frame's length, and the frame.
constexpr std::size_t HEADER_BYTES = 3;

// Accepts any bytes, as mutated input may be cut anywhere: one or two bytes left at the end are
// ignored.
std::vector<Response> split(std::string_view input) {
    std::vector<Response> responses;
    while (input.size() >= HEADER_BYTES) {
        const auto byte = [input](int index) { return static_cast<std::uint8_t>(input[index]); };
        // The high byte of the length comes first, so 1 and 2 mean 258 bytes. If fewer are left,
        // substr gives what there is.
        const std::string_view frame = input.substr(HEADER_BYTES, byte(1) << 8U | byte(2));
        // The remainder turns every byte into a name: with 14 names, 20 stands for the one at
        // index 6.
        responses.push_back({NAMES[byte(0) % NAMES.size()], {std::string(frame)}});
        // The size of the frame as cut is used, not the length in the header, which may reach past
        // the end.
        input.remove_prefix(HEADER_BYTES + frame.size());
    }
    return responses;
}

std::string join(const std::vector<Response>& responses) {
    std::string input;
    for (const auto& [name, frame] : responses) {
        input += static_cast<char>(std::ranges::find(NAMES, name) - NAMES.begin());
        input += static_cast<char>(frame.cmdData.size() >> 8U);
        input += static_cast<char>(frame.cmdData.size());
        input += frame.cmdData;
    }
    return input;
}

void run(std::string_view input) {
    const google::protobuf::LogSilencer silencer;
    const Sandbox sandbox;
    HeadlessGame game;
    game.start(0);
    auto& queue = game.wiring.get<protocol::ResponseReceiver>();
    std::size_t releases = 0;
    // Counting begins after the game has started, so releases during the start are left out.
    const auto counter =
        game.wiring.bus().on(CommandQueueEvent::UNLOCK_QUEUE, [&releases] { ++releases; });

    std::size_t owed = 0;
    for (auto& [name, frame] : split(input)) {
        // Leaving the table drops what waits.
        owed = (name == ResponseName::LOBBY_JOINED ? releases : owed) + 1;
        queue.addCommand(name, std::move(frame));
    }
    game.catchUp();
    require(releases == owed, fmt::format("{} releases in place of {}", releases, owed));
}

/// The responses to each request of a game of each variant.
std::vector<std::string> seeds() {
    const Sandbox sandbox;
    HeadlessGame game;
    std::vector<Response> responses;
    const auto recorder =
        game.wiring.bus().on(LocalServerEvent::RESPONSE, [&](const LocalResponse& response) {
            responses.push_back({response.cmdName, protocol::writeFrame(response.cmd)});
        });
    std::vector<std::string> inputs;
    for (const int variant : {0, 1, 2}) {
        for (game.start(variant); !game.isOver(); game.catchUp()) {
            game.player.decide();
            // The exchange empties the list, so each input holds what came since the one before,
            // including responses that arrive while the game starts or catches up.
            inputs.push_back(join(std::exchange(responses, {})));
        }
    }
    return inputs;
}

void mutateFrame(protocol::ResponseFrame& frame, Mutator& mutator) {
    const google::protobuf::LogSilencer silencer;
    // A frame that can be decoded is changed field by field and stays well formed. One that
    // cannot, perhaps after an earlier mutation, has its bytes changed instead.
    try {
        auto envelope = protocol::readFrame(frame);
        mutator.mutateMessage(envelope);
        frame = protocol::writeFrame(envelope);
    } catch (const protocol::CodecError&) {
        frame.cmdData = mutator.mutateBytes(frame.cmdData);
    }
}

std::string mutate(std::string_view input, Mutator& mutator) {
    auto responses = split(input);
    // Changing the raw bytes also reaches the names and lengths in the headers, which the change
    // to a single frame below leaves consistent.
    if (responses.empty() || mutator.oneIn(3)) {
        return mutator.mutateBytes(input);
    }
    mutateFrame(mutator.pick(responses)->frame, mutator);
    return join(responses);
}

} // namespace

const Target RESPONSE_FRAME{"response-frame", run, seeds, mutate};

} // namespace belote::fuzz
