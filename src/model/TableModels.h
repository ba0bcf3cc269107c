// The deal as the client shows it. The response handlers and the tutorial write these models; the
// screens read them. Seats are the server's, 0 to 3, unless they are called client indexes.
#pragma once

#include "model/ScreenModels.h"
#include "platform/wiring/Wiring.h"
#include "protocol/Messages.h"

#include <optional>
#include <string>
#include <vector>

namespace belote {

struct GameData {
    /// Resets the deal: everything but `gameId` and `tableYPosition`.
    void cleanMatchContent();
    void dispose() { *this = {}; }

    /// The local server gives its games no id.
    std::string gameId;
    /// Where the table begins, under the score bar.
    double tableYPosition = 0;

    /// None compares as before every phase, so `currentRound >= protocol::ROUND_1` is safe.
    std::optional<protocol::RoundType> currentRound;
    std::optional<int> currentPlayerIndex;
    int dealerIndex = 0;

    /// The turned-up card of a classic deal.
    std::optional<protocol::Card> trumpCard;
    std::optional<protocol::CardSuit> trumpSuit;
    /// The taker of a classic deal, then the partner.
    std::vector<int> trumpPlayers;

    /// None while no Coinche contract stands.
    std::optional<int> contractValue;
    /// The bidder, then the partner.
    std::vector<int> contractPlayers;
    /// When empty, the holder goes by the name of the first of `contractPlayers`.
    std::string contractorName;
    bool allCardsTrump = false;
    bool noCardsTrump = false;
    bool coinche = false;
    bool surcoinche = false;
};

/// The seats from the local player's point of view: client index 0 is the player, at the bottom,
/// 1 is at the left, 2 at the top and 3 at the right.
class PlayerPos : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) override;

    /// Orders the players by seat, the local player first if among them.
    void convertServerArray(std::vector<protocol::GamePlayer> serverArray);

    /// Forgets the players, but not `myPosition`.
    void clearArrays() { _clientArray.clear(); }

    [[nodiscard]] const std::vector<protocol::GamePlayer>& clientArray() const {
        return _clientArray;
    }

    /// 0 for a seat that nobody has.
    [[nodiscard]] int getClientIndex(int seat) const;

    /// The last player for a seat that nobody has; null when there are no players.
    [[nodiscard]] const protocol::GamePlayer* getPlayerAt(int seat) const;

    /// The local player's seat.
    int myPosition = 0;

private:
    ProfileData* _currentProfile = nullptr;
    std::vector<protocol::GamePlayer> _clientArray;
};

/// The cards on the table.
struct PlayerDeckData {
    void dispose() { *this = {}; }

    /// The seat that played `playedCard`.
    int playerIndex = 0;
    std::optional<protocol::Card> playedCard;
    /// The trick that was under way when the game was joined.
    std::vector<protocol::TableCard> tableCards;
    /// The last finished trick, its winning card highlighted.
    std::vector<protocol::TableCard> lastTableCards;
    /// What the local player may play now.
    std::vector<protocol::Card> allowedCards;
};

/// What the speech balloon at one seat shows.
struct PlayerBalloonData {
    /// The values of `contractSaTa`, as the names of the pictures spell them.
    static constexpr const char* ALL_TRUMP = "ta";
    static constexpr const char* NO_TRUMP = "sa";

    void dispose() { *this = {}; }

    int playerPos = 0;

    protocol::Announce announce = protocol::BELOTE;
    /// Empty while the meld is only declared.
    std::vector<protocol::Card> announceCards;
    bool announceWinner = false;
    /// The offer of a meld waits for the local player's turn.
    bool showAnnouncePopup = false;

    /// The points of the bid, as text.
    std::string contractValue;
    std::optional<protocol::CardSuit> contractSuit;
    /// Empty for a bid in a suit.
    std::string contractSaTa;
    bool coinche = false;
    bool surcoinche = false;
};

struct PopupData {
    /// The turned-up card, for the trump popup.
    std::optional<protocol::Card> card;
    /// The meld offered to the local player.
    protocol::Announce announceType = protocol::BELOTE;
    /// The waiting popup waits for a game to start, and not for a cancelled deal to be redealt.
    bool waitingPlayers = false;
    /// The texts of the plain message popup.
    std::string title;
    std::string content;
};

} // namespace belote
