/*
 * Writes scores straight into the shared TableInfoData, dispatches an event so that the score bar
 * redraws from it, then reads back texts, rectangles, sounds and history. The data must be in
 * place before the event goes out. The panel of past deals is driven by taps on the bar, and how
 * far the clock is advanced decides whether a slide is seen finished or half way.
 */
#include "model/GameEvents.h"
#include "model/TableModels.h"
#include "support/ScreenTest.h"
#include "ui/scorebar/ScorePanel.h"
#include "ui/scorebar/TableInfoMediator.h"
#include "ui/scorebar/TeamScore.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using platform::Key;
using testing::ElementsAre;

constexpr double ROUNDING = 1e-6;

/// On a table without a game, so that only the test changes the scores.
class ScoreBarTest : public ScreenTest {
protected:
    ScoreBarTest() { app().bus().dispatch(ScreenNavigationEvent::NAVIGATE_TO_GAME_SCREENS); }

    TableInfoData& data() { return app().bean<TableInfoData>(); }
    TableInfoView& bar() { return *app().find<TableInfoView>(); }
    ScorePanel* panel() { return app().find<ScorePanel>(); }

    // The tap only starts the slide: 1s lets it finish, 100ms leaves it under way for the next tap
    // to interrupt.
    void toggleAndWait(platform::Duration time) {
        app().tap("scoresArea");
        app().advance(time);
    }

    // Replaces the list of deals: a count of 3 ends with {103, 53, 3}, and 0 leaves it empty but
    // still sends the update.
    void finishDeals(int count) {
        data().matchScores.clear();
        for (int round = 1; round <= count; ++round) {
            data().matchScores.push_back({100 + round, 50 + round, round});
        }
        app().bus().dispatch(TableInfoEvent::UPDATE_ROUND_SCORE);
    }

    Names figures() {
        Names texts;
        for (const TeamScore* team : app().findAll<TeamScore>()) {
            texts.push_back(team->pointsLabel().text + " " + team->totalLabel().text);
        }
        return texts;
    }
};

TEST_F(ScoreBarTest, ShowsEachTeamsFiguresInItsColour) {
    EXPECT_FALSE(app().shows("game_top_color_blue"));
    // Assigning the whole struct resets the fields not named here. The accumulated -1 must come
    // out as 0.
    data() = {.targetScore = 700,
              .ourPoints = 162,
              .theirPoints = 20,
              .ourAccumulated = 1234,
              .theirAccumulated = -1,
              .myPosition = 1};
    app().bus().dispatch(TableInfoEvent::ADD_GAME_INFO);
    toggleAndWait(1s);

    EXPECT_THAT(figures(), ElementsAre("162 / 1234", "20 / 0"));
    EXPECT_TRUE(app().shows("700"));
    for (const std::string part : {"game_top_color_", "game_lastScores_line_"}) {
        EXPECT_LT(app().screenBounds(app().get(part + "red")).x,
                  app().screenBounds(app().get(part + "blue")).x);
    }
}

TEST_F(ScoreBarTest, TheListIsOneToSixRowsHighAndAnUpdatePutsItAway) {
    for (const auto& [deals, rowsHigh] : {std::pair{0, 1}, {3, 3}, {9, 6}}) {
        SCOPED_TRACE(deals);
        // From the second pass on, the panel is still open from the pass before, so the null check
        // below proves that the update removed it.
        finishDeals(deals);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_TRUE(app().shows("game_top_showLastScores"));

        toggleAndWait(1s);
        const ScoreList& list = *app().find<ScoreList>();
        EXPECT_EQ(std::ssize(list.content().children()), deals);
        EXPECT_NEAR(list.height(), rowsHigh * list.rowHeight(), ROUNDING);
        EXPECT_EQ(list.maxScrollPosition() > 0, deals > rowsHigh);
    }
}

TEST_F(ScoreBarTest, APanelToggledInMidSlideEndsWhollyHiddenOrWhollyShown) {
    finishDeals(3);
    toggleAndWait(1s);
    const Rect open = panel()->bounds();
    // Shared ownership keeps the panel alive once it has left the screen, so that its final
    // position can still be read at the end.
    const std::shared_ptr<DisplayObject> slider = panel()->shared_from_this();

    toggleAndWait(100ms);
    toggleAndWait(1s);
    ASSERT_NE(panel(), nullptr);
    EXPECT_NEAR(slider->y, open.y, ROUNDING);

    // The reverse case: an opening slide is turned back after 100ms. Hidden means that the panel's
    // bottom edge lies where its top edge was when open.
    app().tap("closeScores");
    app().advance(1s);
    toggleAndWait(100ms);
    toggleAndWait(1s);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_NEAR(slider->bounds().bottom(), open.y, ROUNDING);
}

TEST_F(ScoreBarTest, TheMenuKeyIsSilentAndTheOptionsButtonClicks) {
    app().sounds.clear();
    app().pressKey(Key::MENU);
    EXPECT_EQ(app().history().back(), "menu");
    EXPECT_EQ(app().sounds, Names());

    app().pressKey(Key::BACK);
    app().tap("game_top_OptionsButton");
    EXPECT_EQ(app().history().back(), "menu");
    EXPECT_THAT(app().sounds, ElementsAre(CLICK));
}

TEST_F(ScoreBarTest, FitsUnderTheTutorialsBarAndKeepsItsOwnCoordinates) {
    const double height = bar().topBarHeight();
    EXPECT_NEAR(height, BaseView::gameImage("tutorial_topbar_bkg")->height(), ROUNDING);
    EXPECT_EQ(app().bean<GameData>().tableYPosition, height);

    auto& mediator = app().bean<TableInfoMediator>();
    const auto rectangles = [&mediator] {
        return std::array{mediator.scoresAreaPosition(), mediator.myCurrentScorePosition(),
                          mediator.myAccumulatedScorePosition(),
                          mediator.closeScoresListPosition()};
    };
    // The rectangles are relative to the bar, so moving the bar down must leave them equal.
    const auto before = rectangles();
    mediator.moveTableInfoView(height);
    EXPECT_EQ(bar().y, height);
    EXPECT_EQ(rectangles(), before);
}

TEST_F(ScoreBarTest, TheNextBarStartsFromNothing) {
    // Leaves a total, three deals and a half-open panel behind, so that anything carried over
    // would show in the next game.
    data().ourAccumulated = 300;
    finishDeals(3);
    toggleAndWait(100ms);
    app().bus().dispatch(ScreenNavigationEvent::NAVIGATION_HISTORY_BACK);
    app().bus().dispatch(TableInfoEvent::UPDATE_ROUND_SCORE);

    app().tap(CLASSIC);
    toggleAndWait(1s);
    EXPECT_THAT(figures(), ElementsAre("0 / 0", "0 / 0"));
    EXPECT_FALSE(app().shows("manche 1"));
}

} // namespace
} // namespace belote
