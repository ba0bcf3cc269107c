// Writing a saved game: each type of the match has one way to become JSON.
#include "engine/SavedGame.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace gameState::SavedGame {
namespace {

using Json = nlohmann::json;

// Must stay equal to the reader's constant of the same name, or absent values could not be read
// back.
constexpr int NONE = -1;

/// One overload for each type in a match.
class Writer {
public:
    explicit Writer(const Match& match) : _match(match) {}

    [[nodiscard]] Json write() const {
        // Before a deal the deck is written as `null`, which the reader refuses as not an array;
        // so only a dealt match can be restored.
        const bool dealt = !_match.deck.empty();
        Json saved{
            {"dealerPos", write(_match.dealerPos)}, {"currentRound", write(_match.currentRound)},
            {"actionPos", write(_match.actionPos)}, {"refPos", write(_match.refPos)},
            {"matchCreated", _match.matchCreated},  {"passedCount", _match.passedCount}};
        saved["beloteMatchConfiguration"] = writeOrNull(_match.beloteMatchConfiguration);
        saved["matchConfiguration"] = write(_match.matchConfiguration);
        saved["matchScore"] = write(_match.matchScore);
        saved["matchHistory"] = write(_match.matchHistory);
        saved["tableCards"] = write(_match.tableCards);
        saved["seatList"] = write(_match.seatList);
        saved["deck"] = dealt ? write(_match.deck) : Json();
        // An empty pile is normal before the first card and is written as an empty array; `null`
        // is left for a match with neither deck nor pile.
        saved["newDeck"] = dealt || !_match.newDeck.empty() ? write(_match.newDeck) : Json();
        return saved;
    }

private:
    static int write(int number) { return number; }
    static int write(Seat seat) { return seat.number(); }
    static int write(CardSuit suit) { return static_cast<int>(suit); }
    static int write(RoundType round) { return static_cast<int>(round); }

    template <class T>
    static int write(const std::optional<T>& value) {
        // Works for whatever `write` turns into a number. Optional teams take the overload below,
        // as a plain function is preferred to a template.
        return value ? write(*value) : NONE;
    }

    static Json write(const std::optional<Partners>& team) {
        // Two numbers in braces become a JSON array: the team of seat 3 is [3, 1] and no team is
        // [-1, -1], the two forms that `readPartners` accepts.
        return team ? Json{write(team->first), write(team->second())} : Json{NONE, NONE};
    }

    static Json write(const Scores& scores) { return scores.values; }

    template <std::ranges::range List>
    Json write(const List& list) const {
        // Starts as an array, because a default `Json` is `null` and an empty list would then be
        // refused by the reader.
        Json array = Json::array();
        for (const auto& element : list) {
            array.push_back(write(element));
        }
        return array;
    }

    template <class Key, class Value>
    Json write(const std::map<Key, Value>& map) const {
        Json object = Json::object();
        for (const auto& [key, value] : map) {
            // A key is the number as text, "4" for `ROUND_1` or "2" for seat 2. nlohmann sorts
            // keys as text, so "10" comes before "4"; the reader looks them up by name, so the
            // order does not matter.
            object[std::to_string(write(key))] = write(value);
        }
        return object;
    }

    template <class T>
    Json writeOrNull(const std::optional<T>& value) const {
        return value ? write(*value) : Json();
    }

    // Ranks and cards are most of the text; assigning their keys is faster than a braced list.
    static Json write(CardRank rank) {
        const RankPoints& values = pointsOf(rank);
        Json saved;
        saved["index"] = static_cast<int>(rank);
        saved["points"] = values.points;
        saved["trumpPoints"] = values.trumpPoints;
        saved["sansAtoutPoints"] = values.sansAtoutPoints;
        saved["toutAtoutPoints"] = values.toutAtoutPoints;
        return saved;
    }

    Json write(Card card) const {
        Json saved;
        saved["rank"] = write(card.rank);
        saved["suit"] = write(card.suit);
        // The seat comes from the match's table, not from the card, so a card shows the same
        // position in each list that holds it. The overloads that lead to a card need the match
        // for this and cannot be static.
        saved["position"] = write(_match.cardPositions[card.index()]);
        return saved;
    }

    // Only the index is read back; the rest is derived from the meld and repeated in the text.
    Json write(AnnounceMeld meld) const {
        return {{"index", meld.index()},
                {"points", meld.points()},
                {"sequenceWithSameSuit", meld.sequenceWithSameSuit()},
                {"protoAnnounce", meld.protoAnnounce()},
                {"cardRankList", write(meld.cardRankList())}};
    }

    static Json write(const BeloteMatchConfiguration& game) {
        return {{"beloteVariant", game.beloteVariant}, {"targetScore", game.targetScore}};
    }

    static Json write(const MatchConfiguration& config) {
        return {{"trumpSuit", write(config.trumpSuit())},
                {"trumpPlayersPos", write(config.trumpPlayersPos)},
                {"contractValue", write(config.contractValue)},
                {"allCardsTrump", config.allCardsTrump()},
                {"noCardsTrump", config.noCardsTrump()},
                {"coinchePlayerPos", write(config.coinchePlayerPos)},
                {"surcoinchePlayerPos", write(config.surcoinchePlayerPos())},
                {"contractPlayersPos", write(config.contractPlayersPos)}};
    }

    // Serves the current deal and, through the list overload, each finished one. `readScoreRecord`
    // asks for all of these keys, so a key must change in both places or not at all.
    Json write(const MatchScore& score) const {
        return {{"roundScores", write(score.roundScores)},
                {"roundWinners", write(score.roundWinners)},
                {"roundCards", write(score.roundCards)},
                {"beloteMelds", write(score.beloteMelds)},
                {"announceMelds", write(score.announceMelds)},
                {"announceCards", write(score.announceCards)},
                {"drawBonusForNextMatch", score.drawBonusForNextMatch},
                {"accumulatedScoreByPosition", write(score.accumulatedScoreByPosition)}};
    }

    Json write(const MatchHistory& history) const {
        return {{"scoreHistory", write(history.scoreHistory)},
                {"accumulatedScoreByPosition", write(history.accumulatedScoreByPosition)}};
    }

    Json write(const TableCards& tableCards) const {
        // All eight rounds are written, the unplayed ones as empty arrays. The seats in a trick
        // are dropped here and come back from `cardPositions`, which must therefore agree with
        // them.
        std::map<RoundType, CardList> tricks;
        for (const RoundType round : TRICK_ROUNDS) {
            tricks[round] = cardsOf(tableCards[round]);
        }
        return write(tricks);
    }

    Json write(const GamePlayer& player) const {
        return {{"playerId", player.playerId},  {"userName", player.userName},
                {"robot", player.robot},        {"avatarURL", player.avatarURL},
                {"cards", write(player.cards)}, {"originalCards", write(player.originalCards)}};
    }

    Json write(const SeatList& seats) const {
        Json players = Json::array();
        for (const auto& player : seats.mainSeatList.values) {
            players.push_back(writeOrNull(player));
        }
        return {{"numPlayers", Seat::COUNT}, {"mainSeatList", std::move(players)}};
    }

    const Match& _match;
};

} // namespace

// `dump` throws nlohmann's own exception, not an `EngineError`, if a name or an id is not valid
// UTF-8.
std::string write(const Match& match) {
    return Writer(match).write().dump();
}

} // namespace gameState::SavedGame
