// A fixture with the client's real wiring, whose server is played by the test.
#pragma once

#include "client/CommandQueueManager.h"
#include "model/GameEvents.h"
#include "model/NavigationEvents.h"
#include "model/ScoreModels.h"
#include "model/TableModels.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace belote {

using namespace std::chrono_literals;

class ClientTest : public RuntimeTest, private protocol::RequestReceiver {
protected:
    using Texts = std::vector<std::string>;

    ClientTest();

    template <class T>
    [[nodiscard]] T& bean() const {
        return wiring.get<T>();
    }

    [[nodiscard]] CommandQueueManager& queue() const { return bean<CommandQueueManager>(); }

    /// Hands the queue a response, its envelope written in protobuf's text format.
    void respond(std::string_view name, const std::string& envelope = "");

    /// Joins a game with these fields in its state and four players, the local one at the seat.
    void join(const std::string& state = "", int localSeat = 0);

    /// The events raised since the last call, by name, separated by spaces.
    std::string takeEvents() { return std::exchange(_events, {}); }

    /// Lets time pass until the queue is released, and tells how long that took.
    platform::Duration waitForRelease();

    platform::Wiring wiring;
    /// Each request as its name and its envelope in the text format.
    Texts requests;
    /// What the server does about a request.
    std::function<void()> answer;
    int releases = 0;

private:
    void send(std::string_view name, const protocol::BeloteCommandDescriptor& envelope) override;
    void note(std::string_view event);

    std::string _events;
};

} // namespace belote
