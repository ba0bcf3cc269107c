#include "ui/tutorial/TutorialMediator.h"

#include "client/requests/Requests.h"
#include "media/LocaleManager.h"
#include "model/UserPreferences.h"
#include "platform/display/Display.h"
#include "services/ads/VantroAdsController.h"
#include "ui/decisions/SelectTrumpPopupMediator.h"
#include "ui/popups/ExitTutorialPopupView.h"
#include "ui/scorebar/TableInfoMediator.h"
#include "ui/table/TableMediator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace belote {
namespace {

using namespace std::chrono_literals;
using enum TutorialView::PopupButton;
using enum TutorialView::PopupPosition;

constexpr auto DEAL_TIME = 1400ms;
constexpr auto PASS_TIME = 1000ms;
constexpr auto REST_OF_DEAL_TIME = 1000ms;
constexpr auto PLAY_TIME = 1500ms;
constexpr auto COLLECT_TIME = 4000ms;
constexpr auto SCORES_SLIDE_TIME = 1000ms;
/// Design points between a step's text and the seat above it, or the decision below it.
constexpr double TEXT_GAP = 4;
/// The arrow is never made smaller than this share of its size, and shrinks by steps of this.
constexpr double SMALLEST_ARROW = 0.5;
constexpr double ARROW_SHRINKING = 0.05;

enum Focus { NO_FOCUS, RECTANGLE, CIRCLE };

struct Arrow {
    double rotation;
    /// Where it stands: from -1 to 1 each way, 0 being the middle of its target.
    Point side;
};

constexpr Arrow FROM_RIGHT{0, {1, 0}};
constexpr Arrow FROM_LEFT{180, {-1, 0}};
constexpr Arrow FROM_BELOW_RIGHT{45, {1, 1}};
constexpr Arrow FROM_BELOW{90, {0, 1}};
constexpr Arrow FROM_BELOW_LEFT{135, {-1, 1}};
constexpr Arrow FROM_ABOVE{270, {0, -1}};
/// A card in the hand shows only its left edge.
constexpr Arrow ONTO_CARD_INDEX{270, {-0.33, -1}};
/// The ways an arrow points up at a target from under it.
constexpr std::array FROM_UNDER{FROM_BELOW, FROM_BELOW_RIGHT, FROM_BELOW_LEFT};

/// The arrow's sizes, from its own down to the smallest.
std::vector<double> arrowScales() {
    std::vector<double> scales;
    for (double scale = 1; scale > SMALLEST_ARROW - ARROW_SHRINKING / 2; scale -= ARROW_SHRINKING) {
        scales.push_back(scale);
    }
    return scales;
}

/// Along a line, the point nearest to the one wanted between the bounds and outside every gap,
/// which are open at their ends.
std::optional<double> nearestOutside(double wanted, double low, double high,
                                     const std::vector<std::pair<double, double>>& gaps) {
    std::vector<double> candidates{std::clamp(wanted, low, high)};
    for (const auto& [start, end] : gaps) {
        candidates.insert(candidates.end(), {start, end});
    }
    std::optional<double> nearest;
    for (const double candidate : candidates) {
        const bool free = candidate >= low && candidate <= high &&
                          std::ranges::none_of(gaps, [candidate](const auto& gap) {
                              return candidate > gap.first && candidate < gap.second;
                          });
        if (free && (!nearest || std::abs(candidate - wanted) < std::abs(*nearest - wanted))) {
            nearest = candidate;
        }
    }
    return nearest;
}

/// Where the centre of the arrow stands when it points up from under the target and lies over
/// none of the landmarks; none when there is no such place. The tip, on the side of the arrow
/// towards the target, stands on the target's lower edge.
std::optional<Point> placeUnder(TutorialView& view, const Rect& target, const Arrow& way,
                                double scale, const std::vector<Rect>& landmarks,
                                double wantedTip) {
    view.addArrow(target, way.rotation, {}, scale);
    const Rect box = view.arrowRectangle();
    const double tip = -way.side.x * box.width / 2;
    const double top = target.bottom();
    const double half = box.width / 2;
    std::vector<std::pair<double, double>> taken;
    for (const Rect& seen : landmarks) {
        if (seen.y < top + box.height && seen.bottom() > top) {
            taken.emplace_back(seen.x - half, seen.right() + half);
        }
    }
    const double low = std::max(target.x - tip, half);
    const double high = std::min(target.right() - tip, BaseView::currentStageWidth() - half);
    const auto x = nearestOutside(wantedTip - tip, low, high, taken);
    return x ? std::optional<Point>({*x, top + box.height / 2}) : std::nullopt;
}

void placeBeside(TutorialView& view, const Rect& target, const Arrow& arrow, double scale) {
    view.addArrow(target, arrow.rotation, {}, scale);
    const Point offset{arrow.side.x * (target.width / 2 + view.arrowW()),
                       arrow.side.y * (target.height / 2 + view.arrowH())};
    view.addArrow(target, arrow.rotation, target.centre() + offset, scale);
}

/// Beside its target, as large as the area leaves room for, and at the smallest where it has none.
void placeWithin(TutorialView& view, const Rect& area, const Rect& target, const Arrow& arrow) {
    for (const double scale : arrowScales()) {
        placeBeside(view, target, arrow, scale);
        if (area.contains(view.arrowRectangle())) {
            return;
        }
    }
}

} // namespace

enum class TutorialMediator::Target {
    NONE,
    DEALER,
    TIME_BAR,
    PASS_BUTTON,
    SUIT_BUTTONS,
    TRUMP,
    ALLOWED_CARD,
    LAST_TRICK,
    SCORES,
    CURRENT_SCORE,
    ACCUMULATED_SCORE,
    CLOSE_SCORES,
};

struct TutorialMediator::Step {
    const char* key;
    TutorialView::PopupPosition position;
    /// Without a button, the step ends with a tap on its target.
    TutorialView::PopupButton button;
    TutorialStep next;
    Target target = Target::NONE;
    Focus focus = NO_FOCUS;
    std::optional<Arrow> arrow;
    /// Where the arrow points from when there is no room for it where it would.
    std::optional<Arrow> otherSide;
};

// clang-format off
const TutorialMediator::Step TutorialMediator::STEPS[] = {
    {"tutorial_popup_welcome", CENTER_SCREEN, NEXT_BUTTON, DEAL_CARDS},
    {"tutorial_popup_dealer", BELOW_ARROW, NEXT_BUTTON, SHOW_TIMER,
        Target::DEALER, RECTANGLE, FROM_RIGHT},
    {"tutorial_popup_time", ABOVE_ARROW, NEXT_BUTTON, SELECT_TRUMP,
        Target::TIME_BAR, RECTANGLE, FROM_ABOVE},
    // The three texts on choosing trump stand at the top, between the seat across the table and
    // the trump popup: at the bottom, or below an arrow under the suits, they would hide the hand
    // that they speak of. For the same reason the arrow at the suits points from their right, off
    // the pass button beneath them.
    {"tutorial_popup_choose_trump", TOP_SCREEN, NEXT_BUTTON, SELECT_SKIP_TRUMP},
    {"tutorial_popup_skip_trump", TOP_SCREEN, NO_BUTTON, SKIP_ROUND,
        Target::PASS_BUTTON, RECTANGLE},
    {"tutorial_popup_choose_suit", TOP_SCREEN, NO_BUTTON, SELECT_SUIT,
        Target::SUIT_BUTTONS, RECTANGLE, FROM_RIGHT},
    {"tutorial_popup_chosen_trump", ABOVE_ARROW, NEXT_BUTTON, PLAY_ROUND,
        Target::TRUMP, CIRCLE, FROM_ABOVE},
    {"tutorial_popup_play_card", ABOVE_ARROW, NO_BUTTON, PLAY_CARD,
        Target::ALLOWED_CARD, NO_FOCUS, ONTO_CARD_INDEX},
    {"tutorial_popup_end_round", BELOW_ARROW, NEXT_BUTTON, SHOW_TEAM_SCORES,
        Target::LAST_TRICK, RECTANGLE, FROM_BELOW_LEFT},
    {"tutorial_popup_match_score", BELOW_ARROW, NEXT_BUTTON, SHOW_CURRENT_SCORES,
        Target::SCORES, RECTANGLE, FROM_BELOW},
    {"tutorial_popup_current_score", BELOW_ARROW, NEXT_BUTTON, SHOW_ACCUMULATED_SCORES,
        Target::CURRENT_SCORE, RECTANGLE, FROM_BELOW_RIGHT, FROM_LEFT},
    {"tutorial_popup_acumulated_score", BELOW_ARROW, NEXT_BUTTON, OPEN_ROUND_SCORES,
        Target::ACCUMULATED_SCORE, RECTANGLE, FROM_BELOW_RIGHT, FROM_ABOVE},
    {"tutorial_popup_previous_scores", BELOW_ARROW, NO_BUTTON, SHOW_ROUND_SCORES,
        Target::SCORES, RECTANGLE, FROM_BELOW},
    {"tutorial_popup_close_scores", BELOW_ARROW, NO_BUTTON, END_TUTORIAL,
        Target::CLOSE_SCORES, RECTANGLE, FROM_BELOW},
    {"tutorial_popup_farewell", CENTER_SCREEN, PLAY_BUTTON, START_GAME},
};
// clang-format on

void TutorialMediator::wire(platform::Wiring& wiring) {
    BaseMediator::wire(wiring);
    _game.wire(wiring);
    wiring.inject(_userActions, _joinGameRequest, _tableM, _tableInfoM, _selectTrumpM);
    wiring.mediate<TutorialView>(*this);
    handleClaimedKey(wiring, ScreenNavigationEvent::NAVIGATION_HISTORY_OVERRIDE,
                     [this] { toggleExitPopup(); });
}

void TutorialMediator::viewAdded(TutorialView& view) {
    VantroAdsController::getInstance().hideAd();
    // Both keys are taken from the table and the score bar; the menu key then does nothing.
    _dispatcher->dispatch(ScreenNavigationEvent::SET_NAVIGATION_HISTORY_OVERRIDE, this);
    _dispatcher->dispatch(ScreenNavigationEvent::SET_OPTIONS_MENU_OVERRIDE, this);
    _view = &view;
    view.createTutorial();
    UserPreferences::tutorialViewed();
    onTap(view.closeBtn().triggered, [this] { toggleExitPopup(); });
    advanceOnTap(view.tutorialBtn());
    advanceOnTap(view.actionBtn());

    // Moved down as far as the content layer is, the table and the bar share its coordinates.
    _game.sitDown();
    _tableM->moveTableView(view.topBarHeight());
    _tableInfoM->moveTableInfoView(view.topBarHeight());
    showStep(DEAL_CARDS);
}

void TutorialMediator::viewRemoved(TutorialView& view) {
    _userActions->isTutorial = false;
    VantroAdsController::getInstance().showAd();
    _waitTimer.cancel();
    eventMap.removeAll();
    view.dispose();
    _popup = nullptr;
    _view = nullptr;
}

// The next step often puts its button where the last one had it: the second press of a double
// click must not end this step too.
void TutorialMediator::showStep(TutorialStep next) {
    platform::Display::current().changeScene();
    _nextTutorial = next;
    const Step& step = *std::ranges::find(STEPS, next, &Step::next);
    const Rect target = rectangleOf(step.target);
    if (step.focus != NO_FOCUS) {
        _view->createFocusShape(target, step.focus == CIRCLE);
    }
    if (step.button == NO_BUTTON) {
        _view->createActionButton(target);
    }
    if (step.arrow) {
        pointArrow(step, target);
    }
    // The seat across the table, the decision on show and the hand stay in view around every text
    // that hangs below an arrow or at the top.
    const double gap = BaseView::points(TEXT_GAP);
    _view->showTutorial(LocaleManager::getString(step.key), step.position, step.button,
                        {.top = _tableM->seatPosition(Orientation::TOP).bottom() + gap,
                         .bottom = std::min(_tableM->handTop(), decisionTop() - gap)});
}

// Beside its target, an arrow may lie over what the table shows under the score bar: the seat
// across the table, the card hints and the last trick. An arrow from below then points up at
// another spot of the target's lower edge where there is room, made smaller where the room is
// narrower than it; where there is none, from the step's other side, within the score bar.
void TutorialMediator::pointArrow(const Step& step, const Rect& target) {
    const Arrow& arrow = *step.arrow;
    placeBeside(*_view, target, arrow, 1);
    const Rect placed = _view->arrowRectangle();
    const std::vector<Rect> landmarks = landmarksAround(target);
    if (arrow.side.y <= 0 || std::ranges::none_of(landmarks, [&](const Rect& seen) {
            return seen.intersects(placed);
        })) {
        return;
    }
    const double wantedTip = placed.centre().x - arrow.side.x * placed.width / 2;
    std::vector<Arrow> ways{arrow};
    std::ranges::remove_copy_if(FROM_UNDER, std::back_inserter(ways),
                                [&](const Arrow& way) { return way.rotation == arrow.rotation; });
    for (const double scale : arrowScales()) {
        for (const Arrow& way : ways) {
            if (const auto centre = placeUnder(*_view, target, way, scale, landmarks, wantedTip)) {
                _view->addArrow(target, way.rotation, *centre, scale);
                return;
            }
        }
    }
    if (step.otherSide) {
        placeWithin(*_view, rectangleOf(Target::SCORES), target, *step.otherSide);
    } else {
        placeBeside(*_view, target, arrow, 1);
    }
}

// What the score bar lies over is out of sight, and so is what the arrow points at.
std::vector<Rect> TutorialMediator::landmarksAround(const Rect& target) const {
    const double barBottom = rectangleOf(Target::SCORES).bottom();
    std::vector<Rect> landmarks;
    for (const Rect& landmark : _tableM->landmarks()) {
        const Rect seen{landmark.x, std::max(landmark.y, barBottom), landmark.width,
                        landmark.bottom() - std::max(landmark.y, barBottom)};
        if (seen.height > 0 && !seen.contains(target.centre()) && !target.contains(seen.centre())) {
            landmarks.push_back(seen);
        }
    }
    return landmarks;
}

// The decision popups open over the table, which the tutorial has moved down by its bar.
double TutorialMediator::decisionTop() const {
    const std::optional<double> top = _tableM->gamePopupTop();
    return top ? *top - _view->topBarHeight() : std::numeric_limits<double>::infinity();
}

void TutorialMediator::showNextStep() {
    showStep(static_cast<TutorialStep>(_nextTutorial + 1));
}

void TutorialMediator::runStep(TutorialStep step) {
    switch (step) {
    case DEAL_CARDS: return dealCards();
    case SHOW_TIMER: return showTimer();
    case SELECT_TRUMP: return selectTrump();
    case SKIP_ROUND: return skipRound();
    case SELECT_SUIT: return selectSuit();
    case PLAY_ROUND: return playRound();
    case PLAY_CARD: return playCard();
    case SHOW_ROUND_SCORES: return showRoundScores();
    case END_TUTORIAL: return closeRoundScores();
    case START_GAME: return leave();
    case SELECT_SKIP_TRUMP:
    case SHOW_TEAM_SCORES:
    case SHOW_CURRENT_SCORES:
    case SHOW_ACCUMULATED_SCORES:
    case OPEN_ROUND_SCORES: break;
    }
    showNextStep();
}

// The button and the tap area are only on the stage while a step waits for them.
void TutorialMediator::advanceOnTap(DisplayObject& control) {
    eventMap.add(control.touched, [this](const platform::TouchEvent& touch) {
        if (touch.phase == platform::TouchPhase::ENDED &&
            touch.target.boundsIn(nullptr).contains(touch.position)) {
            nextStep(touch.position);
        }
    });
}

void TutorialMediator::nextStep(Point tap) {
    playClick();
    _lastTap = tap;
    _view->hideTutorial();
    runStep(_nextTutorial);
}

// The waits are for cards and panels to arrive, so they run on the clock that moves those: out of
// focus both stand still, and no step points at something that is still on its way.
void TutorialMediator::after(platform::Duration delay, Action action) {
    _waitTimer =
        platform::Display::current().clock.after(delay, [this, action] { (this->*action)(); });
}

Rect TutorialMediator::rectangleOf(Target target) const {
    switch (target) {
    case Target::DEALER: return _tableM->dealerPosition();
    case Target::TIME_BAR: return _tableM->timeBarPosition();
    case Target::PASS_BUTTON: return _selectTrumpM->skipButtonPosition();
    case Target::SUIT_BUTTONS: return _selectTrumpM->suitButtonsPosition();
    case Target::TRUMP: return _tableM->suitPosition();
    case Target::ALLOWED_CARD: return _tableM->allowedCardPosition();
    case Target::LAST_TRICK: return _tableM->lastHandCardsPosition();
    case Target::SCORES: return _tableInfoM->scoresAreaPosition();
    case Target::CURRENT_SCORE: return _tableInfoM->myCurrentScorePosition();
    case Target::ACCUMULATED_SCORE: return _tableInfoM->myAccumulatedScorePosition();
    case Target::CLOSE_SCORES: return _tableInfoM->closeScoresListPosition();
    case Target::NONE: break;
    }
    return {};
}

void TutorialMediator::dealCards() {
    _game.deal();
    after(DEAL_TIME, &TutorialMediator::showNextStep);
}

void TutorialMediator::showTimer() {
    _game.giveTurnToPlayer();
    showNextStep();
}

void TutorialMediator::selectTrump() {
    _game.offerTrump();
    showNextStep();
}

void TutorialMediator::skipRound() {
    _game.pass();
    if (_game.isPlayersTurn()) {
        selectTrump();
    } else {
        after(PASS_TIME, &TutorialMediator::skipRound);
    }
}

// The strip is cut into equal parts, so a tap between two buttons chooses a suit too.
void TutorialMediator::selectSuit() {
    constexpr auto& SUITS = ISelectTrumpPopupView::SUITS;
    const Rect strip = rectangleOf(Target::SUIT_BUTTONS);
    const double part = (_lastTap.x - strip.x) / strip.width * SUITS.size();
    _game.takeTrump(SUITS[static_cast<std::size_t>(std::clamp(part, 0.0, SUITS.size() - 1.0))]);
    after(REST_OF_DEAL_TIME, &TutorialMediator::showNextStep);
}

void TutorialMediator::playRound() {
    _game.startTrick();
    showNextStep();
}

void TutorialMediator::playCard() {
    _game.playCard();
    if (_game.isPlayersTurn()) {
        _game.collectTrick();
        after(COLLECT_TIME, &TutorialMediator::scoreTrick);
    } else {
        after(PLAY_TIME, &TutorialMediator::playCard);
    }
}

void TutorialMediator::scoreTrick() {
    _game.scoreTrick();
    showNextStep();
}

void TutorialMediator::showRoundScores() {
    _tableInfoM->openCloseScoresList();
    after(SCORES_SLIDE_TIME, &TutorialMediator::showNextStep);
}

void TutorialMediator::closeRoundScores() {
    _tableInfoM->openCloseScoresList();
    showNextStep();
}

void TutorialMediator::leave() {
    if (_userActions->optionsTutorial) {
        _dispatcher->dispatch(ScreenNavigationEvent::NAVIGATION_HISTORY_BACK);
    } else {
        _dispatcher->dispatch(ScreenNavigationEvent::RAW_NAVIGATION_HISTORY_BACK);
        _joinGameRequest->execute(_userActions->beloteVariantJoined);
    }
    _userActions->optionsTutorial = true;
}

// The confirmation covers the whole overlay, under which the steps go on.
void TutorialMediator::toggleExitPopup() {
    if (const auto popup = std::exchange(_popup, nullptr)) {
        eventMap.remove(popup->confirmButton().triggered);
        eventMap.remove(popup->cancelButton().triggered);
        popup->removeFromParent(true);
        return;
    }
    _popup = _view->add<ExitTutorialPopupView>();
    _popup->createPopup();
    onTap(_popup->cancelButton().triggered, [this] { toggleExitPopup(); });
    onTap(_popup->confirmButton().triggered, [this] {
        toggleExitPopup();
        leave();
    });
}

} // namespace belote
