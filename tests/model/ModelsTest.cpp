/*
 * Checks the small model classes: the seating order seen by the local player, the reset of a deal,
 * the names of cards, and the settings that give web addresses and ad units. The seating tests
 * pass players through PlayerPos, which shares the wired ProfileData to find the local one. The
 * settings tests restart the runtime after each change so that the new value is used.
 */
#include "model/Const.h"
#include "model/PlayerCard.h"
#include "model/TableModels.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace belote {
namespace {

using testing::ElementsAre;

class PlayerPosTest : public testing::Test {
protected:
    PlayerPosTest() { wiring.build(); }

    /// Seats four players out of order, and gives their seats in client order.
    std::vector<int> seatWithLocalId(const std::string& localId) {
        profile.playerId = localId;
        std::vector<protocol::GamePlayer> players;
        // The seats come unsorted, so the expected order can't be a mere rotation of the input.
        for (const int seat : {3, 1, 0, 2}) {
            players.emplace_back().set_position(seat);
            if (seat != 1) {
                players.back().set_playerid("id" + std::to_string(seat));
            }
        }
        playerPos.convertServerArray(players);
        std::vector<int> seats;
        for (const auto& player : playerPos.clientArray()) {
            seats.push_back(player.position());
        }
        return seats;
    }

    platform::Wiring wiring;
    ProfileData& profile = wiring.add<ProfileData>();
    PlayerPos& playerPos = wiring.add<PlayerPos>();
};

TEST_F(PlayerPosTest, TheLocalPlayerComesFirst) {
    // Counting on from seat 2 gives 2, 3, 0, 1, which puts seat 1 at client index 3.
    EXPECT_THAT(seatWithLocalId("id2"), ElementsAre(2, 3, 0, 1));
    EXPECT_EQ(playerPos.myPosition, 2);
    EXPECT_EQ(playerPos.getClientIndex(1), 3);
    // The argument is a seat, not a client index: index 3 holds seat 1, yet seat 3 is returned.
    // The unknown seat 7 is not rejected either; it gives index 0 and the last player in client
    // order.
    EXPECT_EQ(playerPos.getPlayerAt(3)->position(), 3);
    EXPECT_EQ(playerPos.getClientIndex(7), 0);
    EXPECT_EQ(playerPos.getPlayerAt(7)->position(), 1);
}

TEST_F(PlayerPosTest, TheLocalSeatOutlivesAListWithoutThePlayer) {
    seatWithLocalId("id3");
    // No local player is found in this list, so the players stay in plain seat order and
    // myPosition keeps the 3 of the first list, even after the arrays are cleared.
    EXPECT_THAT(seatWithLocalId(""), ElementsAre(0, 1, 2, 3));
    playerPos.clearArrays();
    EXPECT_EQ(playerPos.getPlayerAt(0), nullptr);
    EXPECT_EQ(playerPos.myPosition, 3);
}

TEST(GameData, ANewDealKeepsOnlyWhatBelongsToTheTable) {
    GameData data{.gameId = "7", .tableYPosition = 30, .trumpSuit = protocol::CLUBS};
    data.cleanMatchContent();
    EXPECT_EQ(data.gameId, "7");
    EXPECT_EQ(data.tableYPosition, 30);
    EXPECT_EQ(data.trumpSuit, std::nullopt);
}

TEST(PlayerCard, NamesOnlySuitsAndRanks) {
    EXPECT_EQ(PlayerCard::getInstance().getCardSuit(protocol::DIAMONDS), "diamonds");
    EXPECT_EQ(PlayerCard::getInstance().getCardRank(protocol::TEN), "10");
    // Values outside the suits and ranks give an empty name instead of failing.
    EXPECT_EQ(PlayerCard::getInstance().getCardSuit(-1), "");
    EXPECT_EQ(PlayerCard::getInstance().getCardRank(8), "");
}

using ConstTest = RuntimeTest;

TEST_F(ConstTest, WebAddressesNeedAHost) {
    EXPECT_EQ(Const::webAddress("/a"), std::nullopt);
    // A host without a scheme gets http, a given scheme stays, and host and path are joined by
    // exactly one slash, whichever of them brings one.
    for (const auto& [host, address] : {std::pair{"example.org", "http://example.org/a?b"},
                                        {"localhost:8080", "http://localhost:8080/a?b"},
                                        {"https://example.org/", "https://example.org/a?b"}}) {
        options.settings["BELOTE_WEB_HOST"] = host;
        restartRuntime();
        EXPECT_EQ(Const::webAddress("/a?b"), address);
        EXPECT_EQ(Const::webAddress("a?b"), address);
    }
}

TEST_F(ConstTest, AdUnitsAreSeparatedByCommas) {
    // The space before two is trimmed and the empty parts after the last commas are dropped; a
    // setting that is not there gives an empty list.
    options.settings["BELOTE_BANNER_AD_UNITS"] = "one, two,,";
    restartRuntime();
    EXPECT_THAT(Const::bannerAdUnits(), ElementsAre("one", "two"));
    EXPECT_THAT(Const::interstitialAdUnits(), ElementsAre());
}

} // namespace
} // namespace belote
