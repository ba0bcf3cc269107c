// The words by which several screens name a trump, a team, a card and a meld.
#pragma once

#include "model/TableModels.h"

namespace belote {

/// "ta" for all trump, "sa" for no trump, else the trump suit's word; empty while there is none.
[[nodiscard]] std::string trumpWord(const GameData& gameData);

/// The texture that shows a trump word.
[[nodiscard]] std::string trumpIcon(std::string_view trumpWord);

/// "blue" for seats 0 and 2, "red" for the others.
[[nodiscard]] std::string teamColor(int seat);

/// The texture of a card's face.
[[nodiscard]] std::string cardTexture(int suit, int rank);

/// The words of belote, rebelote and the kinds of meld, which the balloons and the meld popup show.
class PlayerAnnouncements {
public:
    /// The one table, which never changes.
    [[nodiscard]] static const PlayerAnnouncements& getInstance();

    /// The locale text of belote, rebelote or a meld's kind; empty for a number that is none.
    [[nodiscard]] std::string getAnnounce(int indexParam) const;
};

} // namespace belote
