/*
 * Checks that a match survives being written as JSON text and read back, and that a damaged text
 * is refused without touching the match it was meant for. Games are first played to a wanted
 * point, then saved, and the JSON is either compared, restored as it is, or altered at one place
 * before restoring. Restoring demands that it is the player's turn, so the helpers look for
 * positions where seat 0 is to act.
 */
#include "engine/SavedGame.h"

#include "engine/Tables.h"

#include <nlohmann/json.hpp>

namespace gameState {
namespace {

using belote::Playout;
using Json = nlohmann::json;

/// A game at the player's turn in that phase, after so many finished deals.
Playout gameAt(BeloteVariant variant, RoundType round, std::size_t deals = 0) {
    // Seeds are tried in turn until a game reaches the position. There is no upper limit, so the
    // phase must be one that the variant can reach, or the search does not end.
    for (int seed = 0;; ++seed) {
        for (Playout game(variant, seed); !game.isOver(); game.step()) {
            const Match& match = game.match;
            // Asking that refPos is another seat leaves out positions in which the player opens
            // the phase, so something has already happened in it.
            if (match.currentRound == round && match.actionPos == PLAYER_SEAT &&
                match.refPos != PLAYER_SEAT && match.matchHistory.scoreHistory.size() == deals) {
                return game;
            }
        }
    }
}

Json savedJson(const Match& match) {
    return Json::parse(SavedGame::write(match));
}

TEST(SavedGame, WritesCardsMeldsAndAbsentValuesInFull) {
    Match match = matchInTrick(Trump::ALL, "", "Jh 9h Th 7s 7c 7d As Ac");
    MatchHelper::declareMeld(AnnounceMeld::SEQUENCE_OF_THREE_JACK, match);
    const Json saved = savedJson(match);

    // The first card is Jh. Hearts is suit 0, and the jack has rank index 4 when counting from the
    // seven as 0.
    EXPECT_EQ(saved["seatList"]["mainSeatList"][0]["cards"][0], R"({"suit": 0, "position": 0,
        "rank": {"index": 4, "points": 2, "trumpPoints": 20, "sansAtoutPoints": 2,
                 "toutAtoutPoints": 14}})"_json);
    // Absent suits and seats are written as -1, not left out. Seat 0 made the bid, so the contract
    // belongs to seats 0 and 2.
    EXPECT_EQ(saved["matchConfiguration"], R"({"trumpSuit": -1, "trumpPlayersPos": [-1, -1],
        "contractValue": 80, "allCardsTrump": true, "noCardsTrump": false, "coinchePlayerPos": -1,
        "surcoinchePlayerPos": -1, "contractPlayersPos": [0, 2]})"_json);
    EXPECT_EQ(saved["matchScore"]["announceMelds"]["0"]["protoAnnounce"], 20);
    EXPECT_EQ(saved["tableCards"]["11"], Json::array());
    // A match that was never dealt has null for its deck, which differs from the empty array of a
    // trick without cards.
    EXPECT_EQ(savedJson(Match())["deck"], nullptr);
}

TEST(SavedGame, ARestoredAuctionKeepsTheContractButNotWhoHasBid) {
    Match match = dealtMatch(BeloteVariant::COINCHE);
    match.actionPos = Seat(1);
    // The bid is credited to the acting seat, so it has to be made before the turn moves on. The
    // turn then passes from seat 1 to seat 0, where a save can be restored.
    MatchHelper::updateContract({90, CardSuit::CLUBS}, match);
    MatchHelper::moveActionPosToNextPlayer(match);

    Match restored;
    SavedGame::restore(SavedGame::write(match), restored);

    EXPECT_EQ(restored.matchConfiguration.contractValue, 90);
    EXPECT_EQ(restored.matchConfiguration.getLastContractValueFromPlayer(Seat(1)), std::nullopt);
}

/// A Coinche game at the player's turn in the second trick, with cards already on it, after a seat
/// of team 0 bid 80 in all trump and seat 1 coinched, and perhaps team 0 surcoinched.
Playout coinchedAllTrumpGame(bool surcoinche) {
    for (int seed = 0;; ++seed) {
        Playout game(BeloteVariant::COINCHE, seed);
        const MatchConfiguration& config = game.match.matchConfiguration;
        while (isForChoosingContract(game.match.currentRound)) {
            const Seat seat = game.match.actionPos;
            // config refers to the live match, so each test sees the calls made so far. The first
            // seat of team 0 to speak bids, seat 1 coinches at its next turn, and team 0 may
            // answer; everyone else passes.
            if (!config.contractValue && seat.isInTeamOf(TEAM_0)) {
                game.call({.contractValue = 80, .allCardsTrump = true});
            } else if (config.contractValue && !config.coinchePlayerPos && seat == Seat(1)) {
                game.call({.coinche = true});
            } else if (surcoinche && config.coinchePlayerPos && seat.isInTeamOf(TEAM_0)) {
                game.call({.surcoinche = true});
            } else {
                game.pass();
            }
        }
        // Once the second trick is over without a fitting position, the loop ends and the next
        // seed is tried. The comparison relies on the rounds being declared in playing order.
        for (const Match& match = game.match; match.currentRound <= RoundType::ROUND_2;
             game.step()) {
            if (match.currentRound == RoundType::ROUND_2 && match.actionPos == PLAYER_SEAT &&
                match.refPos != PLAYER_SEAT) {
                return game;
            }
        }
    }
}

TEST(SavedGame, ACoinchedAllTrumpDealComesBackWithItsContractAndTricks) {
    for (const bool surcoinche : {false, true}) {
        // The match is copied because the game it belongs to is a temporary.
        const Match saved = coinchedAllTrumpGame(surcoinche).match;
        Match restored;
        SavedGame::restore(SavedGame::write(saved), restored);

        const MatchConfiguration& config = restored.matchConfiguration;
        EXPECT_EQ(config.trumpSuit(), std::nullopt);
        EXPECT_TRUE(config.allCardsTrump());
        EXPECT_FALSE(config.noCardsTrump());
        EXPECT_EQ(config.contractValue, 80);
        EXPECT_EQ(config.coinchePlayerPos, Seat(1));
        EXPECT_EQ(config.surcoinchePlayerPos().has_value(), surcoinche);
        EXPECT_EQ(config.surcoinchePlayerPos(), saved.matchConfiguration.surcoinchePlayerPos());
        // One trick is finished and recorded while the second is still on the table, so both
        // places that hold cards are covered.
        EXPECT_EQ(restored.matchScore.roundCards.size(), 1U);
        EXPECT_EQ(restored.matchScore, saved.matchScore);
        // Without this check, two empty tricks would also pass the comparison that follows.
        EXPECT_FALSE(restored.tableCards[RoundType::ROUND_2].empty());
        EXPECT_EQ(restored.tableCards, saved.tableCards);
    }
}

TEST(SavedGame, ADamagedTextIsRefusedWithItsReasonAndChangesNothing) {
    const Json sound = savedJson(gameAt(BeloteVariant::COINCHE, RoundType::ROUND_3, 1).match);
    // The match to restore into differs from the saved one in variant and progress, so even a
    // partly applied restore would show up as a difference.
    const Match before = dealtMatch(BeloteVariant::CLASSIC);
    const auto expectRefused = [&](const std::string& text, const char* reason) {
        Match match = before;
        EXPECT_THAT([&] { SavedGame::restore(text, match); }, failsWith(reason));
        EXPECT_EQ(match, before) << reason;
    };
    expectRefused(sound.dump().substr(0, 1000), "valid JSON");
    expectRefused("null", "match must be an object");
    expectRefused("{}", "lacks \"beloteMatchConfiguration\"");

    // Each row holds a place, the value put there and a part of the expected message. The value
    // 1LL << 32 has zeros in its low 32 bits, so it would look like seat 0 if it were cut to 32
    // bits before the range check. Putting deck[6] at place 5 leaves 31 different cards.
    const std::vector<std::tuple<const char*, Json, const char*>> damages{
        {"/beloteMatchConfiguration/beloteVariant", 3, "beloteVariant must be an integer"},
        {"/beloteMatchConfiguration/beloteVariant", 0, "targetScore"},
        {"/deck/5/rank/index", 8, "match.deck[5].rank.index must be an integer from 0 to 7"},
        {"/deck/5", sound["deck"][6], "32 different cards"},
        {"/dealerPos", 1LL << 32, "dealerPos"},
        {"/actionPos", 1, "not the player's turn"},
        {"/currentRound", 12, "currentRound"},
        {"/currentRound", 1, "trump is not taken in Coinche"},
        {"/currentRound", 7, "the phase does not fit"},
        {"/passedCount", 1, "the passes do not fit"},
        {"/matchConfiguration/trumpSuit", -1, "the contract is incomplete"},
        {"/matchConfiguration/noCardsTrump", true, "of one kind"},
        {"/seatList/mainSeatList/2", nullptr, "mainSeatList[2] must be an object"},
        {"/seatList/mainSeatList/0/robot", true, "must sit at seat 0"},
        {"/seatList/mainSeatList/1/cards", Json::array(), "the hands do not fit"},
        {"/newDeck/1", sound["newDeck"][0], "could not be played"},
        {"/tableCards/4", Json::array(), "the tricks do not fit"},
        {"/matchScore/roundScores/4/0", 99, "score does not fit"},
        {"/matchScore/announceMelds", {{"0", {{"index", 25}}}}, "index must be an integer"},
        {"/matchHistory/accumulatedScoreByPosition/0", 9999, "add up to less"},
    };
    for (const auto& [path, value, reason] : damages) {
        // Each row starts from a fresh copy, so the reason reported belongs to that one change.
        Json damaged = sound;
        damaged[Json::json_pointer(path)] = value;
        expectRefused(damaged.dump(), reason);
    }
}

// Counted on from there, the passes would make the game's next save one that is refused.
TEST(SavedGame, PassesThatNobodyMadeInATrumpRoundAreRefused) {
    // The variant is CLASSIC because the phase in which trump is taken does not occur in Coinche.
    Json saved = savedJson(gameAt(BeloteVariant::CLASSIC, RoundType::CHOOSING_TRUMP).match);
    saved["passedCount"] = 7;
    Match match;
    EXPECT_THAT([&] { SavedGame::restore(saved.dump(), match); }, failsWith("the passes"));
}

/// The places of the values that steer play: all but the cards, which are many and alike.
std::vector<Json::json_pointer> placesToDamage(const Json& saved) {
    std::vector<Json::json_pointer> places;
    // Flattening turns the nested JSON into pairs of a full path and a single value, so each value
    // can be replaced on its own.
    const Json flat = saved.flatten();
    for (const auto& [path, value] : flat.items()) {
        // A last slash at position 0 means a value at the top level, such as /actionPos.
        if (path.starts_with("/matchConfiguration") || path.starts_with("/belote") ||
            path.rfind('/') == 0) {
            places.emplace_back(path);
        }
    }
    return places;
}

// A changed value may still describe a possible match, so acceptance is no failure here. What
// counts is that an accepted match can be played on by the computer until the game is over without
// an exception.
TEST(SavedGame, WhateverIsAcceptedCanBePlayedToTheEnd) {
    using enum RoundType;
    int accepted = 0;
    for (const Playout& original : {gameAt(BeloteVariant::CLASSIC_ANNOUNCE, CHOOSING_TRUMP),
                                    gameAt(BeloteVariant::COINCHE, CHOOSING_CONTRACT_COINCHE),
                                    gameAt(BeloteVariant::COINCHE, ROUND_1)}) {
        const Json sound = savedJson(original.match);
        for (const auto& place : placesToDamage(sound)) {
            for (const Json& value : {Json(-1), Json(0), Json(2), Json(3), Json(4), Json(true)}) {
                Json damaged = sound;
                damaged[place] = value;
                Playout game(BeloteVariant::CLASSIC, 1);
                try {
                    SavedGame::restore(damaged.dump(), game.match);
                } catch (const EngineError&) {
                    continue;
                }
                ++accepted;
                while (!game.isOver()) {
                    ASSERT_NO_THROW(game.step()) << place.to_string() << " = " << value;
                }
            }
        }
    }
    // If every text were refused, the loop would have played nothing and proved nothing.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace gameState
