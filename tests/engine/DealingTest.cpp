/*
 * Checks the engine from the shuffle to the end of the auction. The tests of dealing use ordered
 * decks to predict each hand, and those of chance count many rounds from a fixed seed, so their
 * results repeat. The last ones cover refusals, of which there are two kinds: an impossible step
 * throws, a call against the auction's rules is only logged, and both leave the match as it was.
 */
#include "engine/Tables.h"
#include "platform/core/LogCapture.h"

#include <cmath>
#include <set>

namespace gameState {
namespace {

using namespace MatchHelper;

// The reference points into the match, so a temporary match can serve only within a single
// statement.
const CardList& handOf(const Match& match, int seat) {
    return match.seatList.getPlayerByPosition(Seat(seat)).cards;
}

TEST(Dealing, ServesPacketsAndTheTakerPicksUpTheTurnedCard) {
    Match match = dealtMatch(BeloteVariant::CLASSIC);
    // Packets of three and then two go to seats 0, 3, 2 and 1. Seat 0 gets cards 1 to 3 and 13 to
    // 14 of the ordered deck, and the 21st card is turned.
    EXPECT_EQ(handOf(match, 0), cards("7h 8h 9h Jc Qc"));
    EXPECT_EQ(handOf(match, 1), cards("8c 9c Tc 9d Td"));
    EXPECT_EQ(match.getTrumpCard(), card("Jd"));

    // Seat 0 passes, so the turn goes to seat 3, which then takes.
    passTurn(match);
    playerChoosedTrump(match);

    // The taker gets the turned card and the two after it, placed before the five already held.
    EXPECT_EQ(handOf(match, 3), cards("Jd Qd Kd Th Jh Qh Kc Ac"));
    EXPECT_EQ(match.matchConfiguration.trumpSuit(), CardSuit::DIAMONDS);
    EXPECT_EQ(match.matchConfiguration.trumpPlayersPos, Partners{Seat(3)});
    EXPECT_EQ(match.actionPos, Seat(0));
    EXPECT_THAT([&] { playerChoosedTrump(match); }, failsWith("Trunfo já foi escolhido."));
    // Without a turned card the last packet of three goes to the end of the hand.
    EXPECT_EQ(handOf(dealtMatch(BeloteVariant::COINCHE), 0), cards("7h 8h 9h Jc Qc Jd Qd Kd"));

    // The turned card's suit may still be named in the second round.
    Match second = dealtMatch(BeloteVariant::CLASSIC);
    moveToNextRound(second);
    playerChoosedTrump(second, CardSuit::DIAMONDS);
    EXPECT_EQ(second.matchConfiguration.trumpSuit(), CardSuit::DIAMONDS);
    EXPECT_EQ(handOf(second, 0), cards("Jd Qd Kd 7h 8h 9h Jc Qc"));
}

TEST(Dealing, TheShuffleGivesEveryCardEveryPlaceEquallyOften) {
    constexpr int EXPECTED = 1000;
    platform::RandomSource random(1);
    std::array<std::array<int, DECK_SIZE>, DECK_SIZE> counts{};
    // In 32,000 shuffles a card should reach each of the 32 places 1000 times, with a standard
    // deviation of about 31.
    for (std::size_t round = 0; round < EXPECTED * DECK_SIZE; ++round) {
        const CardList deck = CardDeckHelper::getRandomDeck(random);
        for (std::size_t place = 0; place < DECK_SIZE; ++place) {
            ++counts[deck[place].index()][place];
        }
    }
    // Five standard deviations; swapping each card with any place strays by 250 and more.
    for (const auto& places : counts) {
        EXPECT_THAT(places, testing::Each(testing::AllOf(testing::Gt(EXPECTED - 155),
                                                         testing::Lt(EXPECTED + 155))));
    }
}

TEST(Dealing, TheCutFallsAtTheMiddleTwiceAsOftenAsAtAnyOtherPlace) {
    constexpr int EXPECTED = 1000;
    constexpr std::size_t MIDDLE = DECK_SIZE / 2;
    platform::RandomSource random(1);
    std::array<int, DECK_SIZE> cuts{};
    for (int round = 0; round < EXPECTED * 16; ++round) {
        // The ordered deck has each card at the place of its index, so the index of the new first
        // card is the place of the cut.
        ++cuts[CardDeckHelper::cutDeck(CardDeckHelper::createDeck(), random).front().index()];
    }
    for (std::size_t cut = 0; cut < DECK_SIZE; ++cut) {
        // Places 9 to 23 can occur. That is 15 places for 16 equal shares, and the middle takes
        // two of them: 14 * 1000 + 2000 = 16,000 rounds. Adding 7 on the left avoids a subtraction
        // that could wrap below zero.
        const bool near = cut + 7 >= MIDDLE && cut <= MIDDLE + 7;
        const int expected = cut == MIDDLE ? 2 * EXPECTED : near ? EXPECTED : 0;
        // Where nothing is expected the tolerance is zero too, so a single cut outside 9 to 23
        // fails.
        EXPECT_NEAR(cuts[cut], expected, 5 * std::sqrt(expected)) << "cut at " << cut;
    }
}

TEST(Dealing, APlayedPileIsOnlyCutAndACancelledDeckIsShuffled) {
    platform::RandomSource random(1);
    Match match = dealtMatch(BeloteVariant::CLASSIC);
    const auto isOrderedButForACut = [&] {
        CardList deck = match.deck;
        // Turning the copy until the seven of hearts leads undoes a cut. Any other change of order
        // would remain.
        std::rotate(deck.begin(), std::ranges::find(deck, card("7h")), deck.end());
        return deck == CardDeckHelper::createDeck();
    };
    std::set<std::size_t> cuts;
    // Each place has a chance of at least 1 in 16 per round, so in 300 rounds all 15 are
    // practically certain to appear.
    for (int round = 0; round < 300; ++round) {
        // Read before the deal, which passes the role on to the next seat.
        const Seat dealer = match.dealerPos.value();
        match.newDeck = CardDeckHelper::createDeck();
        deal(random, match);
        ASSERT_TRUE(isOrderedButForACut());
        ASSERT_EQ(match.dealerPos, dealer.next());
        cuts.insert(match.deck.front().index());
    }
    EXPECT_EQ(cuts,
              (std::set<std::size_t>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));

    // The flag cancels the deal, and the deal after it must then shuffle instead of only cutting.
    closeDeal(true, match);
    deal(random, match);
    EXPECT_FALSE(isOrderedButForACut());
}

TEST(Dealing, ImpossibleStepsFailAndChangeNothing) {
    // A trick of two cards with trump already chosen makes all the steps below impossible at once.
    const Match before = matchInTrick(Trump::HEARTS, "7s 8s", "Jh");
    Match match = before;
    EXPECT_THAT([&] { playCard(card("Ah"), match); }, failsWith("NAO possui a carta em maos"));
    EXPECT_THAT([&] { moveToNextRound(match); }, failsWith("sem as 4 cartas na mesa"));
    EXPECT_THAT([&] { playerChoosedTrump(match); }, failsWith("variant diferente de CLASSIC"));
    EXPECT_THAT([&] { (void)match.getTrumpCard(); }, failsWith("Jogo em estado inválido"));
    EXPECT_THAT([&] { CardDeckHelper::distributeCards(match); }, failsWith("fora do round"));
    EXPECT_THAT([&] { match.seatList.addPlayer("", "", "", Seat(2)); }, failsWith("posição 2"));
    EXPECT_THAT([&] { match.seatList.addRobot("", "", Seat(3)); },
                testing::Throws<EngineError>(testing::Property(&EngineError::code, 3)));
    EXPECT_THAT([&] { match.matchConfiguration.setSurcoinchePlayerPos(Seat(0)); },
                failsWith("sem que exista um coinchePlayerPos"));
    // One comparison covers all the failed steps, since a change left by any of them would still
    // be there.
    EXPECT_EQ(match, before);

    Match unconfigured;
    platform::RandomSource random(1);
    EXPECT_THAT([&] { deal(random, unconfigured); }, failsWith("Não foi criada a configuração"));
}

TEST(Dealing, NumbersOutOfRangeMakeNoSeatSuitOrCard) {
    // These are the values just outside the four seats and suits, and 256, which would turn into 0
    // if it were cut to a byte. Doubled, they do the same for the eight ranks: 8 is the first
    // number past the last rank.
    for (const int number : {-1, 4, 256}) {
        EXPECT_THROW((void)Seat(number), EngineError);
        EXPECT_THROW((void)CardDeck::getCard(0, number), EngineError);
        EXPECT_THROW((void)CardDeck::getCard(number * 2, 0), EngineError);
    }
}

TEST(Auction, OnlyRaisesAreHeldToTheLadder) {
    EXPECT_TRUE(isContractValueValid(75, std::nullopt));
    // A raise of 4 over 80 is too small and one of 5 is enough. Over 380 a raise of 10 fails and
    // one of 20 passes. An opening bid of 75 is accepted because there is nothing to raise.
    for (const auto& [value, standing, valid] :
         std::vector<std::tuple<int, int, bool>>{{84, 80, false},
                                                 {85, 80, true},
                                                 {390, 380, false},
                                                 {400, 380, true},
                                                 {480, 470, false},
                                                 {std::numeric_limits<int>::max(), 80, false}}) {
        EXPECT_EQ(isContractValueValid(value, standing), valid) << value << " over " << standing;
    }
}

TEST(Auction, RefusedCallsAreLoggedAndChangeNothing) {
    const platform::LogCapture logged;
    Match match = dealtMatch(BeloteVariant::COINCHE);
    const auto expectRefused = [&](int seat, const ContractCall& call, std::string_view line) {
        // Set before the copy is taken, so that the comparison sees only what the call itself
        // changed.
        match.actionPos = Seat(seat);
        const Match before = match;
        updateContract(call, match);
        EXPECT_EQ(match, before) << line;
        EXPECT_TRUE(logged.contains(line)) << line;
    };
    // Seat 0 opens with 90. An equal 90 is then refused, and so is a coinche from seat 2, which is
    // on the same team.
    updateContract({.contractValue = 90, .allCardsTrump = true}, match);

    expectRefused(3, {.contractValue = 100}, "de  100  sem informar trumpSuit");
    expectRefused(3, {.contractValue = 90, .noCardsTrump = true}, "ao do existente  90 .");
    expectRefused(2, {.coinche = true}, "próprio time. contractPlayersPos= 0,2");
    expectRefused(2, {.surcoinche = true}, "coinche nulo");
    // Only from here does a coinche exist. Before it a surcoinche is refused for lack of one, and
    // after it a second coinche is refused.
    match.actionPos = Seat(1);
    updateContract({.coinche = true}, match);
    expectRefused(3, {.coinche = true}, "já definido. coinchePlayerPos= 1");
    expectRefused(3, {.surcoinche = true}, "time adversário");

    // The partner of the bidder may answer the coinche, while seat 3 on the other team was
    // refused. A surcoinche leaves nothing more to call, so the bidding ends.
    match.actionPos = Seat(2);
    updateContract({.surcoinche = true}, match);
    EXPECT_EQ(match.matchConfiguration.surcoinchePlayerPos(), Seat(2));
    EXPECT_TRUE(isBiddingOver(match));
}

} // namespace
} // namespace gameState
