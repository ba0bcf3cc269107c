/*
 * Plays the game through its own buttons and cards, as a player would. What is on the screen is
 * read as one pending decision, which decide answers with a random choice; the playing loops
 * alternate between waiting for a decision and answering it until their goal or the end of the
 * game. Nothing is remembered about the game between steps: each wait reads the screen afresh.
 */
#include "harness/TablePlayer.h"

#include "ui/cards/CardDeckView.h"
#include "ui/decisions/ConfirmContractPopupView.h"
#include "ui/decisions/MakeContractPopupView.h"
#include "ui/decisions/SelectAnnouncementPopupView.h"
#include "ui/decisions/SelectTrumpPopupView.h"
#include "ui/results/EndGameView.h"

namespace belote {
namespace {

// Indexed by the value of the variant, so the order must follow that enum.
constexpr std::array VARIANT_BUTTONS{"singleplayer_btn_beloteClassic",
                                     "singleplayer_btn_beloteClassicAA",
                                     "singleplayer_btn_beloteCoinchee"};

// A choice of suit draws from the first CardSuit_ARRAYSIZE words, a bid from all six, so the plain
// suits must stay in front.
constexpr std::array TRUMP_WORDS{"hearts", "clubs", "diamonds", "spades", "sa", "ta"};

constexpr int MOST_GAMES = 30;

constexpr const char* PLAY_BUTTON = "main_btnPlayNow";
constexpr const char* NEW_GAME_BUTTON = "popup_btn_newGame";
constexpr const char* TAKE_BUTTON = "popup_btn_prendre";
constexpr const char* COINCHE_BUTTON = "popup_btn_blue";
constexpr const char* RAISE_BUTTON = "popup_contractValue_btnNext_on";

} // namespace

void TablePlayer::startGame(protocol::BeloteVariant variant) {
    // Either button may be absent, so each is tapped only if it shows, in the order in which they
    // come up.
    for (const char* onTheWay : {PLAY_BUTTON, NEW_GAME_BUTTON}) {
        if (_app.shows(onTheWay)) {
            _app.tap(onTheWay);
        }
    }
    _app.tap(VARIANT_BUTTONS.at(variant));
}

void TablePlayer::continueGame() {
    _app.tap(PLAY_BUTTON);
    _app.tap("popup_btn_continue");
}

// The first matching view settles the answer, and types are compared exactly, so a subclass of a
// popup would not be recognised. Popups go before cards: with a meld on offer the cards react too,
// yet the answer is MELD.
std::optional<TablePlayer::Decision> TablePlayer::pendingDecision() const {
    for (const AppHarness::Object* object : _app.visibleObjects()) {
        const std::type_info& view = typeid(*object);
        if (view == typeid(SelectTrumpPopupView)) {
            return _app.shows(TAKE_BUTTON) ? Decision::TURNED_CARD : Decision::TRUMP_SUIT;
        }
        if (view == typeid(MakeContractPopupView)) {
            return Decision::BID;
        }
        if (view == typeid(ConfirmContractPopupView)) {
            return Decision::COINCHE_ANSWER;
        }
        if (view == typeid(SelectAnnouncementPopupView) && !playableCards().empty()) {
            return Decision::MELD;
        }
        if (view == typeid(EndGameView)) {
            return Decision::GAME_OVER;
        }
    }
    return playableCards().empty() ? std::nullopt : std::optional(Decision::CARD);
}

TablePlayer::Decision TablePlayer::waitForDecision() {
    _app.advanceUntil([this] {
        // A popup may be visible while still moving, so a decision counts only once the display is
        // at rest.
        return !platform::Display::current().isAnimating() && pendingDecision().has_value();
    });
    return pendingDecision().value();
}

// The pointers belong to the deck view, so ask again after a move instead of keeping them.
std::vector<CardView*> TablePlayer::playableCards() const {
    std::vector<CardView*> cards;
    if (const auto* deck = _app.find<CardDeckView>()) {
        for (const auto& card : deck->bottomPlayerCards()) {
            if (card->isInteractive()) {
                cards.push_back(card.get());
            }
        }
    }
    return cards;
}

void TablePlayer::pass() {
    // The popup for choosing trump has a pass button of its own; the bidding and the coinche
    // answer share the red one.
    _app.tap(_app.find<SelectTrumpPopupView>() != nullptr ? "popup_btn_passer" : "popup_btn_red");
}

void TablePlayer::takeTurnedCard() {
    _app.tap(TAKE_BUTTON);
}

void TablePlayer::chooseSuit(std::string_view trumpWord) {
    _app.tap("popup_btn_suit_" + std::string(trumpWord));
}

void TablePlayer::bid(std::string_view trumpWord, int raises) {
    // One tap is one step up, and the suit comes last: two raises in hearts are two taps on the
    // raise button, then one on the suit.
    for (int raise = 0; raise < raises; ++raise) {
        _app.tap(RAISE_BUTTON);
    }
    chooseSuit(trumpWord);
}

bool TablePlayer::mayCoinche() const {
    return pendingDecision() == Decision::BID && _app.get(COINCHE_BUTTON).touchable;
}

void TablePlayer::coinche() {
    _app.tap(COINCHE_BUTTON);
}

void TablePlayer::surcoinche() {
    coinche();
}

void TablePlayer::answerMeld(bool declare) {
    _app.tap(declare ? "announcement_popup_btnYes" : "announcement_popup_btnNo");
}

void TablePlayer::decide() {
    switch (waitForDecision()) {
    case Decision::TURNED_CARD: oneIn(4) ? takeTurnedCard() : pass(); break;
    case Decision::TRUMP_SUIT:
        oneIn(3) ? chooseSuit(TRUMP_WORDS.at(_random.below(protocol::CardSuit_ARRAYSIZE))) : pass();
        break;
    case Decision::BID: decideBid(); break;
    case Decision::COINCHE_ANSWER: oneIn(2) ? surcoinche() : pass(); break;
    case Decision::MELD: answerMeld(!oneIn(3)); break;
    case Decision::CARD: {
        const auto cards = playableCards();
        // CARD is reported only when some card is playable, so the list has at least one entry to
        // draw from.
        playCard(*cards.at(_random.below(static_cast<int>(cards.size()))));
        break;
    }
    // Nothing is tapped here, so a loop around decide must stop at GAME_OVER itself or it would
    // never move on.
    case Decision::GAME_OVER: break;
    }
}

void TablePlayer::decideBid() {
    if (mayCoinche() && oneIn(4)) {
        coinche();
    } else if (_app.shows(RAISE_BUTTON) && oneIn(3)) {
        const char* trump = TRUMP_WORDS.at(_random.below(TRUMP_WORDS.size()));
        // Draws 0 or 1 raises, so at most one tap on the button that was just seen.
        bid(trump, _random.below(2));
    } else {
        pass();
    }
}

bool TablePlayer::playUntil(const std::function<bool()>& condition) {
    while (true) {
        bool holds = false;
        _app.advanceUntil([&] {
            // The condition is tried at every step, even during animations, and its result is
            // kept, as it may hold only for a moment. It comes before the decision, so play stops
            // without answering what is pending.
            holds = condition();
            return holds || (!platform::Display::current().isAnimating() && pendingDecision());
        });
        // A condition that comes true on the final screen still counts as met.
        if (holds || pendingDecision() == Decision::GAME_OVER) {
            return holds;
        }
        decide();
    }
}

bool TablePlayer::playUntil(Decision decision) {
    // The decision sought is left unanswered for the caller. Asking for GAME_OVER returns true at
    // the end, since the loop stops before the test inside it.
    for (Decision next = waitForDecision(); next != decision; next = waitForDecision()) {
        if (next == Decision::GAME_OVER) {
            return false;
        }
        decide();
    }
    return true;
}

void TablePlayer::playGamesUntil(const std::function<bool()>& condition) {
    for (int games = 1; !playUntil(condition); ++games) {
        // The game under way counts as the first, so 30 games are played with 29 restarts before
        // giving up.
        if (games == MOST_GAMES) {
            throw std::runtime_error("What was played for did not come");
        }
        playAgain();
    }
}

void TablePlayer::playAgain() {
    _app.tap("endgame_btn_playAgain");
}

void TablePlayer::playToEnd() {
    while (waitForDecision() != Decision::GAME_OVER) {
        decide();
    }
}

} // namespace belote
