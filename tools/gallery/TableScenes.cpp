// The table: the deal, the tricks, the balloons, the marks at each seat and the table's options.
#include "client/CommandQueueManager.h"
#include "gallery/Gallery.h"
#include "harness/TablePlayer.h"
#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "model/UserPreferences.h"
#include "ui/base/GameWords.h"

#include <set>

namespace belote {
namespace {

using namespace std::chrono_literals;
using Decision = TablePlayer::Decision;

// Indexed by what orientationOf returns, and shootContracts builds its scene names from these
// words, so a changed word must be changed in its wanted set too.
constexpr PerSide<const char*> SIDE_NAMES{{"bottom", "left", "top", "right"}};
// Waited out before each set of balloons. If a balloon stayed up for longer than this, it would
// still hang over the next picture.
constexpr platform::Duration LONGEST_BALLOON = 5s;

// Leaves the game with a card to be chosen. The wait follows the condition because the condition
// ends the play as soon as the decision is pending.
void playToACard(TablePlayer& player) {
    player.playGamesUntil([&player] { return player.pendingDecision() == Decision::CARD; });
    player.waitForDecision();
}

// One game carries all of these pictures, so their order is the order of play and each wait counts
// from the picture before it.
void shootDealAndTrick(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    TablePlayer player(app);
    player.startGame(protocol::CLASSIC);
    app.advance(650ms);
    gallery.shoot("table-dealing");
    player.playGamesUntil([&app] { return app.shows("Je passe"); });
    app.advance(700ms);
    gallery.shoot("table-turned-card");
    playToACard(player);
    gallery.shoot("table-full-hand");

    // The waits add up from the moment endRoundAnim is seen set: the trick is taken at 900 ms and
    // the won trick at 1400 ms.
    player.playGamesUntil([&app] { return app.bean<CommandQueueManager>().endRoundAnim; });
    app.advance(900ms);
    gallery.shoot("table-trick");
    app.advance(500ms);
    gallery.shoot("table-trick-won");
    player.waitForDecision();
    gallery.shoot("table-last-trick");

    app.tap("game_cardTips_regular");
    gallery.shoot("table-hints-minimised");
    app.tap("game_cardTips_btn");
    for (const auto& [name, color] :
         {std::pair("green", UserPreferences::GREEN), std::pair("blue", UserPreferences::BLUE)}) {
        // The event carries no colour, so the preference has to hold the new one before the
        // dispatch.
        UserPreferences::updateTableBkgColor(color);
        app.bus().dispatch(OptionsGameEvent::CHANGE_BACKGROUND_GAME);
        gallery.shoot(fmt::format("table-{}", name));
    }
}

/// Plays Coinche until each seat has held a contract, and each kind of hint panel has been seen.
void shootContracts(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    TablePlayer player(app);
    // Each name is both a goal and, after "table-", the name of its picture. They must match
    // letter for letter what the loop below builds, or the set never empties.
    std::set<std::string> wanted{"contract-bottom", "contract-left", "contract-top",
                                 "contract-right",  "hints-sa",      "hints-ta"};
    player.startGame(protocol::COINCHE);
    const GameData& game = app.bean<GameData>();
    // The condition does the shooting as a side effect: it is asked again as the games go on, and
    // ends them once every wanted scene has been erased.
    player.playGamesUntil([&] {
        if (game.currentRound == protocol::ROUND_3 && player.pendingDecision()) {
            player.waitForDecision();
            const std::string holder = SIDE_NAMES[orientationOf(game.contractPlayers.at(0))];
            // One decision can give two pictures, such as "contract-left" and "hints-sa". Erasing
            // the name keeps a scene from being shot twice, and a trump word that is not in the
            // set erases nothing and is passed over.
            for (const std::string& scene : {"contract-" + holder, "hints-" + trumpWord(game)}) {
                if (wanted.erase(scene) != 0) {
                    gallery.shoot("table-" + scene);
                }
            }
        }
        return wanted.empty();
    });
}

// Ranks go down by one from the ace within one suit: a length of 4 gives ACE, ACE - 1, ACE - 2 and
// ACE - 3. The length must not be negative, as it sizes the vector.
std::vector<protocol::Card> runFromAce(int length, int suit) {
    std::vector<protocol::Card> cards(length);
    for (int index = 0; index < length; ++index) {
        cards[index].set_suit(suit);
        cards[index].set_rank(protocol::ACE - index);
    }
    return cards;
}

/// No game makes all four seats say the same thing at once, so their words are put in their mouths.
void shootBalloons(Gallery& gallery) {
    AppHarness& app = gallery.launch();
    TablePlayer player(app);
    player.startGame(protocol::CLASSIC);
    playToACard(player);

    // The four seats share one PlayerBalloonData bean, so each seat's words are dispatched before
    // the next seat overwrites them. No time is advanced between the seats, which puts all four in
    // the same picture.
    const auto shootAllSaying = [&](std::string_view name, platform::EventType<> event,
                                    const std::function<PlayerBalloonData(int)>& wordsOf) {
        app.advance(LONGEST_BALLOON);
        for (int seat = 0; seat < std::ssize(ORIENTATIONS); ++seat) {
            app.bean<PlayerBalloonData>() = wordsOf(seat);
            app.bus().dispatch(event);
        }
        gallery.shoot(name);
    };
    shootAllSaying("table-balloons-pass", PlayerSitEvent::PASSED_POS,
                   [](int seat) { return PlayerBalloonData{.playerPos = seat}; });
    // Seats 0 to 3 bid 110, 100, 90 and 80, each in the suit of its own number. Seat 1 also
    // carries the surcoinche and seat 2 the no-trump mark, so one picture holds both variants.
    shootAllSaying("table-balloons-bids", PlayerSitEvent::SHOW_CONTRACT, [](int seat) {
        return PlayerBalloonData{.playerPos = seat,
                                 .contractValue = std::to_string(110 - 10 * seat),
                                 .contractSuit = static_cast<protocol::CardSuit>(seat),
                                 .contractSaTa = seat == 2 ? PlayerBalloonData::NO_TRUMP : "",
                                 .surcoinche = seat == 1};
    });
    // Seats 0 and 2 win with runs of five, seats 1 and 3 lose with runs of four. The seat number
    // serves as the suit, so no card is shown twice.
    shootAllSaying("table-balloons-melds", PlayerSitEvent::ANNOUNCE_CARDS, [](int seat) {
        const bool wins = seat % 2 == 0;
        return PlayerBalloonData{.playerPos = seat,
                                 .announce = wins ? protocol::SEQUENCE_OF_FIVE_ACE
                                                  : protocol::SEQUENCE_OF_FOUR_ACE,
                                 .announceCards = runFromAce(wins ? 5 : 4, seat),
                                 .announceWinner = wins};
    });
}

} // namespace

void shootTable(Gallery& gallery) {
    shootDealAndTrick(gallery);
    shootContracts(gallery);
    shootBalloons(gallery);
}

} // namespace belote
