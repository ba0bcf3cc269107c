// The tutorial's script: fifteen steps that lead the player through one deal on a mock table.
#pragma once

#include "platform/core/Scheduler.h"
#include "ui/base/BaseMediator.h"
#include "ui/tutorial/MockGame.h"
#include "ui/tutorial/TutorialView.h"

namespace belote {

namespace client {
class AskToJoinGameRequest;
}

class ExitTutorialPopupView;
class SelectTrumpPopupMediator;
class TableInfoMediator;
class TableMediator;

class TutorialMediator : public BaseMediator {
public:
    void wire(platform::Wiring& wiring) override;
    void viewAdded(TutorialView& view);
    void viewRemoved(TutorialView& view);

private:
    /// What the advance of a step's text runs, in the order of the steps.
    enum TutorialStep {
        DEAL_CARDS,
        SHOW_TIMER,
        SELECT_TRUMP,
        SELECT_SKIP_TRUMP,
        SKIP_ROUND,
        SELECT_SUIT,
        PLAY_ROUND,
        PLAY_CARD,
        SHOW_TEAM_SCORES,
        SHOW_CURRENT_SCORES,
        SHOW_ACCUMULATED_SCORES,
        OPEN_ROUND_SCORES,
        SHOW_ROUND_SCORES,
        END_TUTORIAL,
        START_GAME,
    };
    enum class Target;
    struct Step;
    using Action = void (TutorialMediator::*)();

    static const Step STEPS[];

    /// Shows the text whose advance runs the step.
    void showStep(TutorialStep step);
    void showNextStep();
    void runStep(TutorialStep step);
    void pointArrow(const Step& step, const Rect& target);
    /// Those of the table's landmarks that stand in sight.
    [[nodiscard]] std::vector<Rect> landmarksAround(const Rect& target) const;
    /// In content-layer coordinates; infinite when no popup is open.
    [[nodiscard]] double decisionTop() const;
    void advanceOnTap(DisplayObject& control);
    void nextStep(Point tap);
    void after(platform::Duration delay, Action action);
    [[nodiscard]] Rect rectangleOf(Target target) const;

    // What the tap that ends a step sets off. Each but the last leads to the next step; the steps
    // that only explain run `showNextStep`.
    void dealCards();
    void showTimer();
    void selectTrump();
    void skipRound();
    void selectSuit();
    void playRound();
    void playCard();
    void scoreTrick();
    void showRoundScores();
    void closeRoundScores();
    void leave();

    void toggleExitPopup();

    MockGame _game;
    UserActionsData* _userActions = nullptr;
    client::AskToJoinGameRequest* _joinGameRequest = nullptr;
    TableMediator* _tableM = nullptr;
    TableInfoMediator* _tableInfoM = nullptr;
    SelectTrumpPopupMediator* _selectTrumpM = nullptr;

    TutorialView* _view = nullptr;
    /// The step that the text on show runs when it is advanced.
    TutorialStep _nextTutorial = DEAL_CARDS;
    /// Where on the stage the tap that ended the last step was.
    Point _lastTap;
    platform::Handle _waitTimer;
    /// The exit confirmation, while it is open.
    std::shared_ptr<ExitTutorialPopupView> _popup;
};

} // namespace belote
