/*
 * Photographs the popups in which the player decides something and those that close a deal. Each
 * picture starts from a Match prepared beforehand, found by a playout or put together by hand,
 * which a newly launched application resumes. The scene then waits for the popup, lets it settle
 * and shoots. Every launch replaces the application before it, so further touches on a popup must
 * come before the next picture is begun.
 */
#include "gallery/Gallery.h"
#include "harness/Situations.h"
#include "ui/decisions/ConfirmContractPopupView.h"
#include "ui/decisions/MakeContractPopupView.h"
#include "ui/decisions/SelectAnnouncementPopupView.h"
#include "ui/decisions/SelectTrumpPopupView.h"
#include "ui/results/EndMatchPopupView.h"

namespace belote {
namespace {

using namespace gameState;
using namespace situations;
using namespace std::chrono_literals;

// Returns the application with the popup still open, so that a caller can go on from there to a
// second picture.
template <class Popup>
AppHarness& shootPopup(Gallery& gallery, std::string_view name, const Match& match) {
    AppHarness& app = gallery.launch();
    resume(app, match);
    await<Popup>(app);
    app.advance(2s);
    gallery.shoot(name);
    return app;
}

void shootAuction(Gallery& gallery) {
    shootPopup<MakeContractPopupView>(gallery, "bid-first", auction());

    AppHarness& app = shootPopup<MakeContractPopupView>(
        gallery, "bid-over-opponent",
        auction(1, {{.contractValue = 120, .trumpSuit = CardSuit::HEARTS}}));
    // The touch is begun and never ended, which keeps the arrow held while the picture is taken.
    // The next launch discards this application, so nothing has to release it.
    const Point arrow = app.screenBounds(app.get("popup_contractValue_btnNext_on")).centre();
    app.touch(platform::TouchPhase::BEGAN, arrow);
    app.advance(1s);
    gallery.shoot("bid-arrow-held");

    shootPopup<MakeContractPopupView>(gallery, "bid-over-highest",
                                      auction(1, {{.contractValue = 470, .allCardsTrump = true}}));
    shootPopup<ConfirmContractPopupView>(
        gallery, "coinche-answer",
        auction(2, {{.contractValue = 100, .trumpSuit = CardSuit::SPADES}, {.coinche = true}}));
}

void shootMelds(Gallery& gallery) {
    AppHarness& app = shootPopup<SelectAnnouncementPopupView>(gallery, "meld-offer", meldOffer(3));
    app.tap("announcement_popup_btnYes");
    app.advance(500ms);
    gallery.shoot("meld-declared");
}

using DealCondition = std::function<bool(const std::vector<MatchScore>& deals)>;

/// The player's last turn in a deal after which the finished deals meet the condition.
Match lastTurn(BeloteVariant variant, const DealCondition& condition) {
    // For each candidate turn in the eighth round, a second playout takes over a copy of the match
    // and finishes the round. The condition thus sees how the deal ends, while the match that is
    // returned still has the turn ahead of it.
    return firstTurn(variant, [&](const Playout& game) {
        if (game.match.currentRound != RoundType::ROUND_8) {
            return false;
        }
        Playout rest(variant, 0);
        rest.match = game.match;
        // The conditions read the finished deal as deals.back(), so the round must be over before
        // they are asked.
        while (rest.match.currentRound == RoundType::ROUND_8) {
            rest.step();
        }
        return condition(rest.match.matchHistory.scoreHistory);
    });
}

void shootResult(Gallery& gallery, std::string_view name, const Match& match) {
    AppHarness& app = gallery.launch();
    resume(app, match);
    app.advance(2s);
    // Eight cards are dealt to each player and one goes in each round, so by the eighth round the
    // front card is the only one left to play.
    const Card card = match.actingPlayer().cards.front();
    app.tap(pictureOf(card));
    await<EndMatchPopupView>(app);
    app.advance(1s);
    gallery.shoot(name);
}

// A tied deal holds points back for the next one, and those are what mark it.
bool isTie(const MatchScore& deal) {
    return deal.drawBonusForNextMatch > 0;
}

// Looks at the deal before the last: with bonuses of 0, 81 and 0 the middle one is tested and the
// answer is yes. The size is checked first because the index would wrap round for a single deal.
bool followsTie(const std::vector<MatchScore>& deals) {
    return deals.size() > 1 && isTie(deals[deals.size() - 2]);
}

} // namespace

void shootDecisions(Gallery& gallery) {
    shootPopup<SelectTrumpPopupView>(
        gallery, "trump-first-round",
        firstTurnIn(BeloteVariant::CLASSIC, RoundType::CHOOSING_TRUMP));
    shootPopup<SelectTrumpPopupView>(
        gallery, "trump-second-round",
        firstTurnIn(BeloteVariant::CLASSIC, RoundType::CHOOSING_TRUMP_SUIT));
    shootAuction(gallery);
    shootMelds(gallery);
}

void shootDealResults(Gallery& gallery) {
    shootResult(gallery, "deal-classic", firstTurnIn(BeloteVariant::CLASSIC, RoundType::ROUND_8));
    shootResult(gallery, "deal-melds",
                lastTurn(BeloteVariant::CLASSIC_ANNOUNCE,
                         [](const auto& deals) { return deals.back().hasAnnounceMeld(); }));
    shootResult(gallery, "deal-tie", lastTurn(BeloteVariant::CLASSIC, [](const auto& deals) {
                    return isTie(deals.back());
                }));

    Match coinched = firstTurnIn(BeloteVariant::COINCHE, RoundType::ROUND_8);
    const auto holderOf = [](const Match& match) {
        return match.matchConfiguration.contractPlayersPos.value().first;
    };
    // Partners sit opposite each other, so the seat after the contract's holder belongs to an
    // opponent, who is the one entitled to coinche.
    coinched.matchConfiguration.coinchePlayerPos = holderOf(coinched).next();
    shootResult(gallery, "deal-coinched", coinched);

    // With the draw bonus as well, this is the tallest that the popup gets.
    Match surcoinched = lastTurn(BeloteVariant::COINCHE, followsTie);
    // Changed only after the search. The tie lies in an earlier deal, already in the match's
    // history, so doubling the stakes of this deal cannot undo it. The opponent's coinche and the
    // holder's answer are both set, as the second presupposes the first.
    surcoinched.matchConfiguration.coinchePlayerPos = holderOf(surcoinched).next();
    surcoinched.matchConfiguration.setSurcoinchePlayerPos(holderOf(surcoinched));
    shootResult(gallery, "deal-surcoinched-draw-bonus", surcoinched);
}

} // namespace belote
