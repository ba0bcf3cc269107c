/*
 * Turns game values into the words and texture names that the views show. Suits and ranks get
 * their words from `PlayerCard`, and announcements are matched to a locale key through a table of
 * ranges. `trumpWord` gives the word from which `trumpIcon` makes a texture name.
 */
#include "ui/base/GameWords.h"

#include "media/LocaleManager.h"
#include "model/GameConfig.h"
#include "model/PlayerCard.h"

#include <array>

namespace belote {
namespace {

struct AnnounceKind {
    protocol::Announce first;
    protocol::Announce last;
    const char* key;
};

// Each row covers the protocol values from `first` to `last`, both included, so it relies on the
// numeric order of those constants.
constexpr std::array<AnnounceKind, 6> ANNOUNCE_KINDS{{
    {protocol::BELOTE, protocol::BELOTE, "end_match_popup_belote_label"},
    {protocol::REBELOTE, protocol::REBELOTE, "player_balloon_rebelote_label"},
    {protocol::SQUARE_OF_JACKS, protocol::SQUARE_OF_QUEENS, "select_announcement_four_of_a_kind"},
    {protocol::SEQUENCE_OF_FIVE_ACE, protocol::SEQUENCE_OF_FIVE_JACK,
     "select_announcement_sequence_of_five"},
    {protocol::SEQUENCE_OF_FOUR_ACE, protocol::SEQUENCE_OF_FOUR_TEN,
     "select_announcement_sequence_of_four"},
    {protocol::SEQUENCE_OF_THREE_ACE, protocol::SEQUENCE_OF_THREE_NINE,
     "select_announcement_sequence_of_three"},
}};

} // namespace

// The two flags come before the suit, which is read only when neither is set; with no suit either,
// the word is empty.
std::string trumpWord(const GameData& gameData) {
    if (gameData.allCardsTrump) {
        return PlayerBalloonData::ALL_TRUMP;
    }
    if (gameData.noCardsTrump) {
        return PlayerBalloonData::NO_TRUMP;
    }
    return gameData.trumpSuit ? PlayerCard::getInstance().getCardSuit(*gameData.trumpSuit) : "";
}

// An empty word yields just the prefix, which names no suit.
std::string trumpIcon(std::string_view trumpWord) {
    return "popup_lastContract_suit_" + std::string(trumpWord);
}

std::string teamColor(int seat) {
    return teamOf(seat) == 0 ? "blue" : "red";
}

std::string cardTexture(int suit, int rank) {
    return "game_card_" + PlayerCard::getInstance().getCardSuit(suit) + "_" +
           PlayerCard::getInstance().getCardRank(rank);
}

const PlayerAnnouncements& PlayerAnnouncements::getInstance() {
    static constexpr PlayerAnnouncements INSTANCE;
    return INSTANCE;
}

std::string PlayerAnnouncements::getAnnounce(int indexParam) const {
    // Looked up at each call, so the texts are those of the locale as it stands.
    for (const AnnounceKind& kind : ANNOUNCE_KINDS) {
        if (indexParam >= kind.first && indexParam <= kind.last) {
            return LocaleManager::getString(kind.key);
        }
    }
    // A value outside every range gives an empty text.
    return {};
}

} // namespace belote
