// Writes what happens in the server as JSON lines, for another program to replay.
#pragma once

#include "selfplay/game/HeadlessGame.h"

#include <iosfwd>

namespace belote {

struct LocalResponse;

class Trace {
public:
    Trace(HeadlessGame& game, std::ostream& out);

    void writeSave(std::string_view savedText);

private:
    void writeResponse(const LocalResponse& response);
    void writeDeal();

    const gameState::Match& _match;
    std::ostream& _out;
    std::vector<platform::Handle> _listeners;
};

} // namespace belote
