/*
 * Plays one scripted deal by writing the shared models and then dispatching events that carry no
 * data, so the models must be complete before each dispatch. The turn lives in the game data, the
 * hand in the player positions, and the cards of the trick gather here until collectTrick() hands
 * them over. The moves build on one another: sitDown() comes first, a round of passes brings the
 * turn back to the player, and startTrick() comes before the four calls of playCard().
 */
#include "ui/tutorial/MockGame.h"

#include "media/LocaleManager.h"
#include "model/GameEvents.h"

namespace belote {
namespace {

using namespace protocol;

constexpr int PLAYER = 0;
// The turn goes down by one seat, so with the dealer at 1 the player at 0 is the first to speak.
constexpr int DEALER = 1;
// The ace counts 11, the king 4, the queen 3 and the eight nothing, whether or not hearts are
// trump.
constexpr int TRICK_POINTS = 18;

/// The rank of the heart that each seat plays.
constexpr std::array TRICK{ACE, EIGHT, QUEEN, KING};

Card card(CardRank rank, CardSuit suit) {
    Card made;
    made.set_rank(rank);
    made.set_suit(suit);
    return made;
}

// One source for the card on the table, in the popup and later in the player's hand, so that the
// three agree.
Card turnedCard() {
    return card(KING, CLUBS);
}

Card trickCard(int seat) {
    return card(TRICK.at(seat), HEARTS);
}

} // namespace

void MockGame::wire(platform::Wiring& wiring) {
    wiring.inject(_dispatcher, _profile, _playerPos, _playerDeckData, _balloonData, _tableInfoData,
                  _gameData, _popupData);
}

// The accumulated scores are the sums of the two finished deals, 86 + 101 = 187 and 76 + 61 = 137,
// and must change along with them.
void MockGame::sitDown() {
    seatPlayers();
    _playerDeckData->tableCards.clear();
    *_tableInfoData = {.targetScore = 500,
                       .ourAccumulated = 187,
                       .theirAccumulated = 137,
                       .matchScores = {{.ourScore = 86, .theirScore = 76, .round = 1},
                                       {.ourScore = 101, .theirScore = 61, .round = 2}},
                       .myPosition = PLAYER};
    _gameData->currentRound = CHOOSING_TRUMP;
    // Someone other than the player, so isPlayersTurn() stays false until giveTurnToPlayer().
    _gameData->currentPlayerIndex = partnerOf(PLAYER);
    _gameData->dealerIndex = DEALER;
    _gameData->trumpCard = turnedCard();
    _popupData->card = turnedCard();

    _dispatcher->dispatch(PlayerSitEvent::CREATE_PLAYERS);
    _dispatcher->dispatch(PlayerSitEvent::UPDATE_PLAYERS);
    _dispatcher->dispatch(TableInfoEvent::ADD_GAME_INFO);
    _dispatcher->dispatch(TableInfoEvent::UPDATE_ROUND_SCORE);
}

void MockGame::deal() {
    // The ace of hearts has to be among these, since startTrick() allows that card alone.
    addToHand({card(ACE, HEARTS), card(NINE, CLUBS), card(JACK, DIAMONDS), card(SEVEN, HEARTS),
               card(NINE, SPADES)});
    _dispatcher->dispatch(TableEvent::START_DEAL);
}

void MockGame::giveTurnToPlayer() {
    _gameData->currentPlayerIndex = PLAYER;
    _dispatcher->dispatch(PlayerSitEvent::START_TIMER);
}

void MockGame::offerTrump() {
    _dispatcher->dispatch(TableEvent::ADD_GAME_POPUP);
}

void MockGame::pass() {
    // Read before moveTurnOn() changes it. The value must be set, as sitDown() does: value()
    // throws on an empty optional.
    _balloonData->playerPos = _gameData->currentPlayerIndex.value();
    _dispatcher->dispatch(TableEvent::REMOVE_GAME_POPUP);
    _dispatcher->dispatch(PlayerSitEvent::PASSED_POS);
    // Written at every pass, so the next offerTrump() opens on the second round of choosing.
    _gameData->currentRound = CHOOSING_TRUMP_SUIT;
    moveTurnOn();
}

void MockGame::takeTrump(CardSuit suit) {
    _gameData->trumpSuit = suit;
    _gameData->trumpPlayers = {PLAYER, partnerOf(PLAYER)};
    // Brings the hand from five cards to eight. The turned king of clubs goes to the player
    // whichever suit is chosen.
    addToHand({turnedCard(), card(TEN, DIAMONDS), card(QUEEN, SPADES)});
    _dispatcher->dispatch(TableEvent::REMOVE_GAME_POPUP);
    _dispatcher->dispatch(TableEvent::TRUMP_SELECTED);
}

void MockGame::startTrick() {
    _tableCards.clear();
    // The turn is not set here: the passes have already brought it back to the player, who leads.
    _playerDeckData->allowedCards = {trickCard(PLAYER)};
    _gameData->currentRound = ROUND_1;
    _dispatcher->dispatch(PlayerDeckEvent::ALLOWED_CARDS);
    _dispatcher->dispatch(PlayerSitEvent::START_TIMER);
}

void MockGame::playCard() {
    // Kept in a local because the turn moves on at the end. Seats play in the order 0, 3, 2, 1,
    // and after the fourth card isPlayersTurn() is true again, which tells the caller that the
    // trick is full.
    const int seat = _gameData->currentPlayerIndex.value();
    _playerDeckData->playerIndex = seat;
    _playerDeckData->playedCard = trickCard(seat);
    _dispatcher->dispatch(PlayerDeckEvent::PLAYED_CARD);

    TableCard& played = _tableCards.emplace_back();
    *played.mutable_card() = trickCard(seat);
    played.set_position(seat);
    // The player's ace takes the trick: the jack and nine, which would beat it if hearts were
    // trump, are not played.
    played.set_highlight(seat == PLAYER);
    moveTurnOn();
}

void MockGame::collectTrick() {
    _playerDeckData->lastTableCards = _tableCards;
    _dispatcher->dispatch(PlayerDeckEvent::ANIMATE_LAST_TABLE_CARDS);
}

void MockGame::scoreTrick() {
    _tableInfoData->ourPoints = TRICK_POINTS;
    _dispatcher->dispatch(TableInfoEvent::UPDATE_SCORE);
    _dispatcher->dispatch(PlayerSitEvent::HIDE_TIMER);
}

bool MockGame::isPlayersTurn() const {
    // An empty optional compares unequal, so this is false before anyone has the turn.
    return _gameData->currentPlayerIndex == PLAYER;
}

void MockGame::seatPlayers() {
    // The player's is the one seat given an id, so it needs a value that sets it apart from the
    // others.
    if (_profile->playerId.empty()) {
        _profile->playerId = "mockPlayer";
    }
    std::vector<GamePlayer> players(GameConfig::NUM_PLAYERS);
    for (int seat = 0; seat < GameConfig::NUM_PLAYERS; ++seat) {
        players[seat].set_position(seat);
        players[seat].set_screenname(LocaleManager::getString("tutorial_mock_player_name") + " " +
                                     std::to_string(seat + 1));
    }
    players[PLAYER].set_playerid(_profile->playerId);
    _playerPos->convertServerArray(std::move(players));
}

void MockGame::addToHand(const std::vector<Card>& cards) {
    // Works on a copy and converts it again, adding to the cards already held. It relies on the
    // player standing first in the client's order.
    std::vector<GamePlayer> players = _playerPos->clientArray();
    players.front().mutable_cards()->Add(cards.begin(), cards.end());
    _playerPos->convertServerArray(std::move(players));
}

// Play goes to the next lower seat.
void MockGame::moveTurnOn() {
    constexpr int SEATS = GameConfig::NUM_PLAYERS;
    // Adding SEATS - 1 steps back by one without going below zero: from 0 it gives 3 % 4 = 3,
    // where -1 % 4 would be -1.
    _gameData->currentPlayerIndex = (_gameData->currentPlayerIndex.value() + SEATS - 1) % SEATS;
    _dispatcher->dispatch(PlayerSitEvent::START_TIMER);
}

} // namespace belote
