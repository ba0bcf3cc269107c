// Reading a saved game: every field is checked as it is read, and the whole match before it
// replaces the live one.
#include "engine/SavedGame.h"
#include "engine/SavedGameCheck.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace gameState::SavedGame {
namespace {

using Json = nlohmann::json;

// Stands for an absent value, as in the writer. It lies below the ranges of seats and contract
// values, so it cannot be mistaken for one of them.
constexpr int NONE = -1;
/// Far above any real score, and far enough below the limit of an int to add and double.
constexpr int MAX_SCORE = 1'000'000;
/// The player is the last to speak in the second trump round.
constexpr int MAX_PASSES = 7;

/// A value in the text that knows its own path, so that every refusal can name its place.
class Field {
public:
    // Keeps a pointer to the value, not a copy, so the parsed document must outlive each `Field`;
    // `restore` holds it for the whole read.
    Field(const Json& value, std::string path) : _value(&value), _path(std::move(path)) {}

    void require(bool condition, std::string_view expected) const {
        if (!condition) {
            throw EngineError(fmt::format("{} must be {}", _path, expected));
        }
    }

    // Refuses anything but an object instead of answering false, so `null` in place of a map is an
    // error and not an empty map.
    [[nodiscard]] bool has(const std::string& key) const {
        require(_value->is_object(), "an object");
        return _value->contains(key);
    }

    // The path grows with each step: `match`, then `match.deck`, then `match.deck[3]` from
    // `elements`.
    [[nodiscard]] Field operator[](const std::string& key) const {
        if (!has(key)) {
            throw EngineError(fmt::format("{} lacks \"{}\"", _path, key));
        }
        return {_value->at(key), _path + '.' + key};
    }

    [[nodiscard]] std::size_t size() const { return _value->size(); }

    [[nodiscard]] std::vector<Field> elements() const {
        require(_value->is_array(), "an array");
        std::vector<Field> fields;
        for (const Json& element : *_value) {
            fields.emplace_back(element, fmt::format("{}[{}]", _path, fields.size()));
        }
        return fields;
    }

    // An object with the right number of entries passes the count, but `elements()` then refuses
    // it.
    [[nodiscard]] std::vector<Field> elements(std::size_t count) const {
        require(size() == count, fmt::format("an array of {}", count));
        return elements();
    }

    // A number written with a fraction, even 3.0, is refused, for only whole JSON numbers count as
    // integers. The last conversion loses nothing, as the value already lies between two ints.
    [[nodiscard]] int integer(int lowest, int highest) const {
        // Compared as a real, so that no 64-bit value wraps into the range.
        if (!_value->is_number_integer() || _value->get<double>() < lowest ||
            _value->get<double>() > highest) {
            throw EngineError(
                fmt::format("{} must be an integer from {} to {}", _path, lowest, highest));
        }
        return _value->get<int>();
    }

    // A value of another type is simply not none, so the caller goes on to read it and the refusal
    // names what was expected there.
    [[nodiscard]] bool isNone() const {
        return _value->is_number_integer() && _value->get<double>() == NONE;
    }

    [[nodiscard]] bool boolean() const {
        require(_value->is_boolean(), "true or false");
        return _value->get<bool>();
    }

    [[nodiscard]] std::string text() const {
        require(_value->is_string(), "a text");
        return _value->get<std::string>();
    }

private:
    const Json* _value;
    std::string _path;
};

// The range test is enough only if the enumerators from `lowest` to `highest` have no gaps.
template <class Enum>
Enum readEnum(const Field& field, Enum lowest, Enum highest) {
    return static_cast<Enum>(field.integer(static_cast<int>(lowest), static_cast<int>(highest)));
}

template <class Read>
auto readOptional(const Field& field, Read read) {
    return field.isNone() ? std::nullopt : std::optional(read(field));
}

template <class Read>
auto readList(const Field& field, Read read) {
    std::vector<decltype(read(field))> list;
    for (const Field& element : field.elements()) {
        list.push_back(read(element));
    }
    return list;
}

/// Tricks are played in order, so the map ends at the first one that it lacks.
template <class Read>
auto readTrickMap(const Field& field, Read read) {
    std::map<RoundType, decltype(read(field))> map;
    for (const RoundType round : TRICK_ROUNDS) {
        // The keys are the numbers of the phases, "4" for `ROUND_1` up to "11" for `ROUND_8`. With
        // "4" and "6" but no "5", only the first trick is read.
        const std::string key = std::to_string(static_cast<int>(round));
        if (!field.has(key)) {
            break;
        }
        map.emplace(round, read(field[key]));
    }
    return map;
}

template <class Read>
auto readSeatMap(const Field& field, Read read) {
    std::map<Seat, decltype(read(field))> map;
    for (const Seat seat : ALL_SEATS) {
        const std::string key = std::to_string(seat.number());
        if (field.has(key)) {
            map.emplace(seat, read(field[key]));
        }
    }
    // Seats may be missing in any pattern, but other keys are not ignored: with "1" and "7" the
    // map has one entry against two in the field.
    field.require(map.size() == field.size(), "keyed by seats");
    return map;
}

Seat readSeat(const Field& field) {
    return Seat(field.integer(0, Seat::COUNT - 1));
}

CardSuit readSuit(const Field& field) {
    return readEnum(field, ALL_SUITS.front(), ALL_SUITS.back());
}

// Of the rank only the index is read; the points that the writer adds follow from it.
PlayedCard readCard(const Field& field) {
    const CardRank rank = readEnum(field["rank"]["index"], ALL_RANKS.front(), ALL_RANKS.back());
    return {{rank, readSuit(field["suit"])}, readSeat(field["position"])};
}

Trick readTrick(const Field& field) {
    return readList(field, readCard);
}

CardList readCards(const Field& field) {
    return cardsOf(readTrick(field));
}

AnnounceMeld readMeld(const Field& field) {
    return static_cast<AnnounceMeld::Kind>(field["index"].integer(0, AnnounceMeld::COUNT - 1));
}

Scores readScores(const Field& field) {
    Scores scores;
    std::ranges::transform(field.elements(Seat::COUNT), scores.values.begin(),
                           [](const Field& score) { return score.integer(0, MAX_SCORE); });
    return scores;
}

// Two -1 mean no team. A single -1, as in [2, -1], goes on to `readSeat` and is refused. The order
// tells who spoke: [3, 1] is accepted with 3 as the first seat, while [1, 2] fails, since the
// partner of 1 is 3.
std::optional<Partners> readPartners(const Field& field) {
    const std::vector<Field> seats = field.elements(2);
    if (seats[0].isNone() && seats[1].isNone()) {
        return std::nullopt;
    }
    const Partners team{readSeat(seats[0])};
    field.require(readSeat(seats[1]) == team.second(), "two partners");
    return team;
}

BeloteMatchConfiguration readGameConfiguration(const Field& field) {
    const BeloteVariant variant =
        readEnum(field["beloteVariant"], BeloteVariant::CLASSIC, BeloteVariant::COINCHE);
    // A game may have a lower target than its variant's own, but not a higher one or 0.
    return {variant, field["targetScore"].integer(1, getTargetScore(variant))};
}

void readConfiguration(const Field& field, MatchConfiguration& config) {
    config.trumpPlayersPos = readPartners(field["trumpPlayersPos"]);
    config.contractPlayersPos = readPartners(field["contractPlayersPos"]);
    config.contractValue = readOptional(
        field["contractValue"], [](const Field& value) { return value.integer(1, MAX_SCORE); });
    // The suit is set before the two flags, as each flag is accepted only if no other kind of
    // trump is set yet; with both flags true, the second is refused.
    config.setTrumpSuit(readOptional(field["trumpSuit"], readSuit));
    if (field["allCardsTrump"].boolean()) {
        field.require(config.hasNoTrump(), "of one kind");
        config.setAllCardsTrump();
    }
    if (field["noCardsTrump"].boolean()) {
        field.require(config.hasNoTrump() && !config.allCardsTrump(), "of one kind");
        config.setNoCardsTrump();
    }
    config.coinchePlayerPos = readOptional(field["coinchePlayerPos"], readSeat);
    config.setSurcoinchePlayerPos(readOptional(field["surcoinchePlayerPos"], readSeat));
}

MatchScore readScoreRecord(const Field& field) {
    MatchScore score;
    score.beloteMelds = readList(field["beloteMelds"], readSeat);
    score.drawBonusForNextMatch = field["drawBonusForNextMatch"].integer(0, MAX_SCORE);
    score.roundScores = readTrickMap(field["roundScores"], readScores);
    score.roundWinners = readTrickMap(field["roundWinners"], readSeat);
    score.roundCards = readTrickMap(field["roundCards"], readCards);
    score.announceMelds = readSeatMap(field["announceMelds"], readMeld);
    score.announceCards = readSeatMap(field["announceCards"], readCards);
    score.accumulatedScoreByPosition = readScores(field["accumulatedScoreByPosition"]);
    return score;
}

MatchHistory readHistory(const Field& field) {
    MatchHistory history;
    // The list may be missing. It then stays empty, and `check` accepts only totals of 0 with it.
    if (field.has("scoreHistory")) {
        history.scoreHistory = readList(field["scoreHistory"], readScoreRecord);
    }
    history.accumulatedScoreByPosition = readScores(field["accumulatedScoreByPosition"]);
    return history;
}

GamePlayer readPlayer(const Field& field) {
    GamePlayer player;
    player.playerId = field["playerId"].text();
    player.userName = field["userName"].text();
    player.robot = field["robot"].boolean();
    player.cards = readCards(field["cards"]);
    player.originalCards = readCards(field["originalCards"]);
    return player;
}

/// Overwrites all that the text holds, which is everything but the seats' last bids.
void addMatchData(const Field& field, Match& match) {
    match.beloteMatchConfiguration = readGameConfiguration(field["beloteMatchConfiguration"]);
    readConfiguration(field["matchConfiguration"], match.matchConfiguration);
    match.deck = readCards(field["deck"]);
    // The deck is read a second time for the seats of its cards, which `readCards` drops but the
    // next save needs. The tricks come later and overwrite these where they differ.
    for (const auto& [card, position] : readTrick(field["deck"])) {
        match.cardPositions[card.index()] = position;
    }
    match.newDeck = readCards(field["newDeck"]);
    match.matchScore = readScoreRecord(field["matchScore"]);
    match.matchHistory = readHistory(field["matchHistory"]);
    // Narrower than the enum: `WAITING` (0) and the phases from `END_MATCH` (12) on are refused,
    // because no player is to act there.
    match.currentRound =
        readEnum(field["currentRound"], RoundType::CHOOSING_TRUMP, RoundType::ROUND_8);
    match.dealerPos = readSeat(field["dealerPos"]);
    match.actionPos = readSeat(field["actionPos"]);
    match.refPos = readSeat(field["refPos"]);
    match.passedCount = field["passedCount"].integer(0, MAX_PASSES);
    std::ranges::transform(field["seatList"]["mainSeatList"].elements(Seat::COUNT),
                           match.seatList.mainSeatList.values.begin(), readPlayer);
    // `match` starts as a copy of the live one, so without this its tricks would remain in the
    // rounds that the text lacks.
    match.tableCards = {};
    for (const auto& [round, trick] : readTrickMap(field["tableCards"], readTrick)) {
        match.tableCards[round] = trick;
        // The next save writes the tricks from these positions.
        for (const auto& [card, position] : trick) {
            match.cardPositions[card.index()] = position;
        }
    }
    match.matchCreated = true;
}

} // namespace

void restore(std::string_view text, Match& match) {
    try {
        const Json saved = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        const Field root(saved, "match");
        // Parsing does not throw here but yields a discarded value, which must be caught before
        // anything is read from it.
        root.require(!saved.is_discarded(), "valid JSON");
        // All the work is done on a copy, so a refusal at any point leaves the live match as it
        // was.
        Match restored = match;
        addMatchData(root, restored);
        check(restored);
        match = std::move(restored);
    } catch (const EngineError& error) {
        throw EngineError(fmt::format("The saved game is refused: {}", error.what()));
    }
}

} // namespace gameState::SavedGame
