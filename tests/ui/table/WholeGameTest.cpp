// Whole games and continued games, by taps alone.
#include "harness/TableInvariants.h"
#include "harness/TablePlayer.h"
#include "media/LocaleManager.h"
#include "model/GameEvents.h"
#include "model/ScoreModels.h"
#include "model/TableModels.h"
#include "support/AppTest.h"
#include "ui/cards/CardDeckView.h"

#include <set>

namespace belote {
namespace {

using namespace std::chrono_literals;
using Decision = TablePlayer::Decision;
using Facts = std::set<std::string>;

/// Games are played until every situation has come up; this many are far more than enough.
constexpr int MOST_GAMES = 20;

// One variant to play, with the score that ends its game. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Game {
    const char* name;
    protocol::BeloteVariant variant;
    int target;
    /// What must be seen along the way.
    Facts situations;
};

// GoogleTest finds this by argument type, and PrintToStringParamName uses its output as the name
// of the test.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

class WholeGameTest : public AppTest, public testing::WithParamInterface<Game> {
protected:
    /// Notes a situation when the event has put its text on the screen.
    void watchFor(platform::EventType<> event, std::string text, std::string situation) {
        // The strings are captured by value because the listener runs long after this call has
        // returned.
        _watchers.push_back(app().bus().on(event, [=, this] {
            if (app().shows(text)) {
                seen.insert(situation);
            }
        }));
    }

    // Plays from the first decision to the end screen. The check for a total of 0 matters most
    // after playAgain, when the finished game's score must be gone. A broken invariant returns
    // from here only, which is why the caller wraps the call in ASSERT_NO_FATAL_FAILURE.
    void playOneGame() {
        Decision next = player.waitForDecision();
        EXPECT_EQ(app().bean<TableInfoData>().targetScore, GetParam().target);
        EXPECT_EQ(app().bean<TableInfoData>().ourAccumulated, 0);
        for (; next != Decision::GAME_OVER; next = player.waitForDecision()) {
            ASSERT_EQ(brokenTableInvariants(app()), Names());
            answer(next);
        }
        const EndGameData& result = app().bean<EndGameData>();
        EXPECT_GE(std::max(result.ourAccumulated, result.theirAccumulated), GetParam().target);
    }

    // Steers the game towards situations not yet seen, and otherwise leaves the choice to the
    // player harness. The order of the branches counts. Where insert stands in a condition it
    // comes last, so a fact is noted only when its action is about to run, and its result makes
    // that action happen once.
    void answer(Decision decision) {
        if (decision == Decision::MELD) {
            answerMeld();
        } else if (decision == Decision::BID && seen.insert("held arrow").second) {
            bidWithTheHeldArrow();
        } else if (player.mayCoinche() && !seen.contains("coinche")) {
            // Not noted here: the listener set up by watchFor does that once the balloon shows, so
            // the player goes on coinching until then.
            player.coinche();
        } else if (decision == Decision::TURNED_CARD && !seen.contains("cancelled deal")) {
            // The player passes in both rounds until a deal has been cancelled, since a cancelled
            // deal needs nobody to take. After that these branches no longer apply.
            seen.insert("first round");
            player.pass();
        } else if (decision == Decision::TRUMP_SUIT && !seen.contains("cancelled deal")) {
            seen.insert("second round");
            player.pass();
        } else if (!app().bean<TableInfoData>().matchScores.empty() && decision == Decision::CARD &&
                   seen.insert("score panel").second) {
            openAndCloseTheScores();
        } else {
            player.decide();
        }
    }

    void answerMeld() {
        // The first meld is declared and every later one declined, so a game with two offers
        // covers both answers.
        const bool declare = !seen.contains("meld accepted");
        // Earlier balloons must be gone, or the check for the bottom balloon could see an old one.
        app().advance(5s);
        player.answerMeld(declare);
        EXPECT_EQ(app().shows("game_player_balloon_bottom"), declare);
        EXPECT_EQ(player.pendingDecision(), Decision::CARD);
        seen.insert(declare ? "meld accepted" : "meld declined");
    }

    void bidWithTheHeldArrow() {
        const GameData& game = app().bean<GameData>();
        // Worked out before the bid, because game refers to live data that the bid changes. With
        // no contract yet it is 70 + 10 = 80.
        const int lowest = game.contractValue.value_or(70) + 10;
        const auto arrow = app().reachablePoint(app().get("popup_contractValue_btnNext_on"));
        app().touch(platform::TouchPhase::BEGAN, arrow.value());
        // Holding the arrow for 400ms must raise the value by two steps of ten, so a lowest bid of
        // 80 becomes 100.
        app().advance(400ms);
        app().touch(platform::TouchPhase::ENDED, arrow.value());
        player.bid("spades");
        EXPECT_EQ(game.contractValue, lowest + 20);
    }

    void openAndCloseTheScores() {
        // The first tap opens the panel and turns the icon to "hide"; the second closes it and
        // turns the icon back.
        for (const char* iconAfter : {"game_top_hideLastScores", "game_top_showLastScores"}) {
            app().tap("scoresArea");
            app().advance(500ms);
            EXPECT_TRUE(app().shows(iconAfter));
        }
    }

    TablePlayer player{app()};
    Facts seen;

private:
    // The handles are kept as long as the fixture. Being declared last, they are destroyed before
    // the set that the listeners write to.
    std::vector<platform::Handle> _watchers;
};

TEST_P(WholeGameTest, IsPlayedToItsEndThenAgainThenLeftForTheLobby) {
    watchFor(PlayerSitEvent::ANNOUNCE, "Belote", "belote");
    watchFor(PlayerSitEvent::SHOW_CONTRACT, "COINCHE", "coinche");
    watchFor(PlayerSitEvent::ANNOUNCE_CARDS, "announcement_loser", "meld lost");
    watchFor(TableEvent::END_MATCH, LocaleManager::getString("waiting_popup_shuffle"),
             "cancelled deal");

    player.startGame(GetParam().variant);
    ASSERT_NO_FATAL_FAILURE(playOneGame());
    int games = 1;
    do {
        player.playAgain();
        // At least two games are played, so playAgain is always tried. The count starts at 1 for
        // the first game and rises only while something is missing, which stops the loop after the
        // 20th. The includes call needs sorted ranges, which std::set provides.
        ASSERT_NO_FATAL_FAILURE(playOneGame());
    } while (!std::ranges::includes(seen, GetParam().situations) && ++games < MOST_GAMES);
    EXPECT_THAT(seen, testing::IsSupersetOf(GetParam().situations));

    app().tap("endgame_btn_menu");
    EXPECT_EQ(app().history(), Names({"home", "lobby"}));
}

// The situations are a minimum: others that turn up, such as the score panel in a Coinche game, do
// no harm.
INSTANTIATE_TEST_SUITE_P(
    Variants, WholeGameTest,
    testing::Values(Game{"Classic",
                         protocol::CLASSIC,
                         500,
                         {"first round", "second round", "cancelled deal", "belote",
                          "score panel"}},
                    Game{"Announces",
                         protocol::CLASSIC_WITH_ANNOUNCE,
                         700,
                         {"meld accepted", "meld declined", "meld lost", "belote"}},
                    Game{"Coinche", protocol::COINCHE, 1000, {"held arrow", "coinche", "belote"}}),
    testing::PrintToStringParamName());

// A moment at which to interrupt a game, given by the player's pending decision together with the
// round it falls in.
struct Pause {
    const char* name;
    protocol::BeloteVariant variant;
    Decision decision;
    protocol::RoundType round;
};

void PrintTo(const Pause& pause, std::ostream* out) {
    *out << pause.name;
}

class ContinuedGameTest : public AppTest, public testing::WithParamInterface<Pause> {
protected:
    /// In a later deal than the first, so that there are scores to keep.
    void playToThePause() {
        player.startGame(GetParam().variant);
        // All three conditions must hold at once: ThirdTrick, for instance, waits for a card to be
        // due in ROUND_3 after at least one deal has been scored.
        player.playGamesUntil([this] {
            return !app().bean<TableInfoData>().matchScores.empty() &&
                   app().bean<GameData>().currentRound == GetParam().round &&
                   player.pendingDecision() == GetParam().decision;
        });
    }

    /// Every picture and text where it stands, once the balloons have gone; and the cards.
    Facts table() {
        app().advance(10s);
        Facts facts = cards();
        for (const DisplayObject* object : app().visibleObjects()) {
            // A text is known by its words and a picture by its name; objects with neither are
            // left out. The parts of a card are skipped too, as cards() describes the cards in its
            // own way.
            const auto* field = dynamic_cast<const TextField*>(object);
            const std::string name = field != nullptr ? field->text : object->name;
            if (!name.empty() && dynamic_cast<const CardView*>(object->parent()) == nullptr) {
                const Rect box = app().screenBounds(*object);
                facts.insert(fmt::format("{} at {:.0f}, {:.0f}", name, box.x, box.y));
            }
        }
        return facts;
    }

    Facts cards() {
        const CardDeckView& deck = *app().find<CardDeckView>();
        Facts facts;
        // Face-down cards are left out, and so is an empty place in the trick, where the pointer
        // is null.
        const auto note = [&facts](std::string_view place, const CardDeckView::Card& card) {
            if (card && card->isFaceUp()) {
                facts.insert(fmt::format("{}: rank {} suit {} from {} tinted {:x}", place,
                                         card->face()->rank, card->face()->suit,
                                         static_cast<int>(card->holder), card->tint()));
            }
        };
        for (const Orientation side : ORIENTATIONS) {
            // The size of each hand also covers the cards that note() skips.
            facts.insert(
                fmt::format("{} holds {}", static_cast<int>(side), deck.hand(side).size()));
            note("trick", deck.tableCard(side));
        }
        for (const auto& card : deck.bottomPlayerCards()) {
            note("hand", card);
        }
        const auto& pile = deck.cardDeck();
        // Looks at the last four cards of the pile at most. The minimum keeps the index from
        // running below zero: with two cards it reads 1, then 0.
        for (std::size_t depth = 1; depth <= std::min<std::size_t>(4, pile.size()); ++depth) {
            const auto& card = pile[pile.size() - depth];
            note(fmt::format("pile at {:.1f}, {:.1f}", card->x, card->y), card);
        }
        return facts;
    }

    void expectToContinueAt(const Facts& before) {
        player.continueGame();
        // The decision is awaited first, because table() lets another 10s pass and must describe a
        // game that is standing still.
        EXPECT_EQ(player.waitForDecision(), GetParam().decision);
        EXPECT_THAT(table(), testing::ContainerEq(before));
        EXPECT_EQ(brokenTableInvariants(app()), Names());
    }

    TablePlayer player{app()};
};

TEST_P(ContinuedGameTest, ShowsTheSameTableAfterARestartAndAfterAbandoning) {
    playToThePause();
    const Facts before = table();
    app().restart();
    expectToContinueAt(before);

    app().pressKey(platform::Key::BACK);
    app().tap("popup_btn_quitGame");
    // Goes back until only the first screen is left in the history, the state from which the game
    // is continued.
    while (app().history().size() > 1) {
        app().pressKey(platform::Key::BACK);
    }
    expectToContinueAt(before);

    // The continued game must also be playable: it runs until one more deal has been scored, with
    // the invariants checked each time the condition is evaluated.
    const std::size_t deals = app().bean<TableInfoData>().matchScores.size();
    EXPECT_TRUE(player.playUntil([&] {
        EXPECT_EQ(brokenTableInvariants(app()), Names());
        return app().bean<TableInfoData>().matchScores.size() > deals;
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ContinuedGameTest,
    testing::Values(
        Pause{"TurnedCard", protocol::CLASSIC, Decision::TURNED_CARD, protocol::CHOOSING_TRUMP},
        Pause{"TrumpSuit", protocol::CLASSIC, Decision::TRUMP_SUIT, protocol::CHOOSING_TRUMP_SUIT},
        Pause{"Auction", protocol::COINCHE, Decision::BID, protocol::CHOOSING_CONTRACT_COINCHE},
        Pause{"Meld", protocol::CLASSIC_WITH_ANNOUNCE, Decision::MELD, protocol::ROUND_1},
        Pause{"ThirdTrick", protocol::CLASSIC, Decision::CARD, protocol::ROUND_3},
        Pause{"LastTrick", protocol::COINCHE, Decision::CARD, protocol::ROUND_8}),
    testing::PrintToStringParamName());

} // namespace
} // namespace belote
