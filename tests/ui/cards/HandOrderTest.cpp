/*
 * Writes hands as short strings, passes them through orderHand and compares the strings that come
 * back, so that each expectation reads from left to right as the hand does. ordered() does both
 * conversions for all the tests.
 */
#include "ui/cards/HandOrder.h"

#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace belote {
namespace {

// A character's place in these strings is its rank or suit number, so HEARTS and CLUBS must stay
// the places of h and c in SUITS.
constexpr std::string_view RANKS = "789TJQKA";
constexpr std::string_view SUITS = "hcds";
constexpr int HEARTS = 0;
constexpr int CLUBS = 1;

std::string ordered(std::string_view cards, HandTrump trump) {
    std::vector<CardFace> hand;
    for (const std::string_view card : platform::split(cards, ' ')) {
        hand.push_back({.rank = static_cast<int>(RANKS.find(card[0])),
                        .suit = static_cast<int>(SUITS.find(card[1]))});
    }
    std::string result;
    for (const CardFace card : orderHand(hand, trump)) {
        result += {' ', RANKS[card.rank], SUITS[card.suit]};
    }
    // Each card brought a leading space; with no card at all, substr(1) would throw.
    return result.substr(1);
}

TEST(HandOrder, TrumpsLeadAndColoursAlternateWithTheLaterSuitFirst) {
    EXPECT_EQ(ordered("As 7h 9c Jd Kh", {HEARTS}), "Kh 7h 9c Jd As");
    // The spade now comes after the club in the hand, so it is the black suit that follows the
    // hearts first.
    EXPECT_EQ(ordered("9c 7h As Jd Kh", {HEARTS}), "Kh 7h As Jd 9c");
    EXPECT_EQ(ordered("As 7h 9c Jd Kh", {}), "Jd 9c Kh 7h As");
}

TEST(HandOrder, ATrumpSuitThatIsNotHeldStillSetsTheFirstColour) {
    EXPECT_EQ(ordered("7c 7d", {HEARTS}), "7c 7d");
    EXPECT_EQ(ordered("7c 7d", {}), "7d 7c");
}

TEST(HandOrder, SuitsOfOneColourFollowEachOtherWhenNoOtherIsLeft) {
    EXPECT_EQ(ordered("7c 7s 7h", {HEARTS}), "7h 7s 7c");
    EXPECT_EQ(ordered("7s 7c", {CLUBS}), "7c 7s");
    EXPECT_EQ(ordered("7h 7d", {}), "7d 7h");
}

TEST(HandOrder, TheJackAndTheNineLeadOnlyAsTrumps) {
    const std::string_view clubs = "7c 8c 9c Tc Jc Qc Kc Ac";
    EXPECT_EQ(ordered(clubs, {CLUBS}), "Jc 9c Ac Tc Kc Qc 8c 7c");
    EXPECT_EQ(ordered(clubs, {HEARTS}), "Ac Tc Kc Qc Jc 9c 8c 7c");
    EXPECT_EQ(ordered("Ac Jc Ah 9h", {.allCardsTrump = true}), "9h Ah Jc Ac");
}

} // namespace
} // namespace belote
