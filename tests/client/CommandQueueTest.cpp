/*
 * Drives the command queue with simulated time and checks when the next response may start and
 * what becomes of the waiting ones when the table is left. A pass notes its seat as it runs, so
 * the list of seats tells which responses have started and in what order. The tests join a game,
 * queue passes, then move the clock or lift a lock and compare that list.
 */
#include "client/ClientTest.h"

namespace belote {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Passes serve as the responses: each holds the queue for a second.
class CommandQueueTest : public ClientTest {
protected:
    CommandQueueTest() {
        // The seat is read while the event is raised, because the next pass writes its own seat
        // into the same data.
        wiring.handle(PlayerSitEvent::PASSED_POS,
                      [this] { passed.push_back(bean<PlayerBalloonData>().playerPos); });
    }

    void pass(std::initializer_list<int> seats) {
        for (const int seat : seats) {
            respond("passTurn", fmt::format("passTurnResponse {{passedPos: {}}}", seat));
        }
    }

    std::vector<int> passed;
};

TEST_F(CommandQueueTest, RunsOneResponseAtATimeAndTheFirstAtOnce) {
    join();
    pass({3, 2, 1});
    runtime->timers.advance(999ms);
    EXPECT_THAT(passed, ElementsAre(3));
    runtime->timers.advance(1ms);
    EXPECT_THAT(passed, ElementsAre(3, 2));
}

// Passes 3 and 2 wait for the join, and the lobbyJoined between them does not empty the queue. The
// minute is far longer than both pauses, so a poong that had been queued would have had its turn.
TEST_F(CommandQueueTest, HoldsWhatComesBeforeTheFirstJoinAndDropsImmediateNames) {
    pass({3});
    respond("zoneJoined");
    respond("lobbyJoined");
    pass({2});
    EXPECT_THAT(passed, ElementsAre());

    join();
    respond("poong");
    runtime->timers.advance(1min);
    EXPECT_THAT(passed, ElementsAre(3, 2));
}

TEST_F(CommandQueueTest, GoesOnWhenTheLastOfItsThreeLocksIsLifted) {
    // The pause of pass 1 is the first lock, and advancing the clock by its second lifts it.
    const std::function<void()> lifts[] = {[this] { runtime->timers.advance(1s); },
                                           [this] { queue().singleResumeUnLock(); },
                                           [this] { queue().endRoundAnimFinished(); }};
    join();
    // Sorted at the start, so that next_permutation goes through all six orders before it reports
    // the end.
    std::array order{0, 1, 2};
    do {
        passed.clear();
        pass({1, 2});
        queue().singleSuspendLock = true;
        queue().endRoundAnim = true;
        for (const int lock : order) {
            EXPECT_THAT(passed, ElementsAre(1));
            lifts[lock]();
        }
        EXPECT_THAT(passed, ElementsAre(1, 2));
        // Ends the pause of pass 2, so that the next order starts with a free queue.
        waitForRelease();
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(CommandQueueTest, AViewThatGoesUnderAHandlerStartsNoSecondResponse) {
    // Added beside the fixture's own handler, which still records the seats. Lifting a lock from
    // inside a running response must not start the next one.
    wiring.handle(PlayerSitEvent::PASSED_POS, [this] { queue().endRoundAnimFinished(); });
    join();
    pass({1, 2, 3});
    waitForRelease();
    EXPECT_THAT(passed, ElementsAre(1, 2));
}

TEST_F(CommandQueueTest, LeavingTheTableWaitsForNoLockAndDropsTheGame) {
    join();
    pass({1, 2, 3});
    queue().singleSuspendLock = true;
    takeEvents();
    respond("lobbyJoined");
    EXPECT_EQ(takeEvents(), "navigate_to_lobby_screens");

    join();
    pass({0});
    EXPECT_EQ(takeEvents(), "");
    // The suspend lock outlives the game that was left, so even the second join has waited for it.
    // Passes 2 and 3 are gone by then.
    queue().singleResumeUnLock();
    EXPECT_THAT(passed, ElementsAre(1, 0));
}

TEST_F(CommandQueueTest, APauseOfTheGameThatWasLeftDoesNotReleaseTheNextGame) {
    join();
    // Its pause is 250ms. If that timer still counted after the table was left, pass 2 would run
    // long before 999ms.
    respond("notifyPlayerAction");
    respond("lobbyJoined");
    join();
    pass({1, 2});
    runtime->timers.advance(999ms);
    EXPECT_THAT(passed, ElementsAre(1));
}

TEST_F(CommandQueueTest, NorDoesAResponseUnderWhichTheTableWasLeft) {
    // The leaving, the new join and its passes all happen inside notifyPlayerAction, which then
    // returns and must not put its own pause or release on the new game.
    wiring.handle(TableEvent::ADD_GAME_POPUP, [this] {
        respond("lobbyJoined");
        join();
        pass({1, 2});
    });
    join();
    respond("notifyPlayerAction");
    runtime->timers.advance(999ms);
    EXPECT_THAT(passed, ElementsAre(1));
}

TEST_F(CommandQueueTest, NorDoesTheAnswerToLeavingWhenPlayingAgain) {
    // The new game arrives while lobbyJoined is still sending its request, so the end of
    // lobbyJoined must leave the pause of pass 1 alone.
    answer = [this] {
        join();
        pass({1, 2});
    };
    bean<UserActionsData>().rejoinGame = true;
    respond("lobbyJoined");
    EXPECT_THAT(passed, ElementsAre(1));
    waitForRelease();
    EXPECT_THAT(passed, ElementsAre(1, 2));
}

TEST_F(CommandQueueTest, AFailedResponseIsLoggedAndReleasesTheQueueOnce) {
    wiring.handle(TableEvent::END_MATCH, [] { throw std::runtime_error("broken view"); });
    join();
    queue().singleSuspendLock = true;
    respond("showAnnounce"); // Releases at once, so that the failures happen inside its call.
    // The raw bytes go in directly, because respond only writes envelopes that are well formed.
    queue().addCommand("playCard", {"\x0A cut"});
    respond("nonsense");
    respond("endMatch");
    pass({1, 2});

    queue().singleResumeUnLock();
    EXPECT_THAT(
        std::exchange(logged.errors, {}),
        ElementsAre(HasSubstr("Bad data format"), HasSubstr("nonsense"), HasSubstr("broken view")));
    EXPECT_THAT(passed, ElementsAre(1));
    // A full second shows that no failure left a second release behind, which would have let pass
    // 2 start early.
    EXPECT_EQ(waitForRelease(), 1s);
    EXPECT_THAT(passed, ElementsAre(1, 2));
}

} // namespace
} // namespace belote
