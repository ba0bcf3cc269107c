/*
 * Checks when the prompt to rate the application appears and what its answers lead to, by moving
 * the clock with restarts and by counting events. An answer of later starts a wait of one day,
 * while rating or refusing for good ends the asking. The callback is a strict mock, so a call that
 * a test does not expect fails it.
 */
#include "services/ReviewBoxHelper.h"
#include "support/AppTest.h"

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr std::chrono::days DAY{1};

struct MockCallback : IReviewBoxCallback {
    MOCK_METHOD(void, onReviewBoxInitialized, (bool), (override));
    MOCK_METHOD(void, onDidRate, (), (override));
    MOCK_METHOD(void, onDeclinedToRate, (), (override));
    MOCK_METHOD(void, onWillNeverRate, (), (override));
};

class RatePromptTest : public AppTest {
protected:
    bool asksAfter(Duration away) {
        app().restart(away);
        return app().shows("rate-prompt");
    }

    std::shared_ptr<MockCallback> callback = std::make_shared<testing::StrictMock<MockCallback>>();
};

TEST_F(RatePromptTest, AsksAfterFiveDaysThenDailyUntilTheAnswerIsFinal) {
    for (const char* answer : {"Donner votre avis maintenant", "Ne demandez pas à nouveau"}) {
        launch({.standIns = true});
        // Nothing at 5 days less a minute, the prompt a minute later; after the answer of later
        // the same is checked with one day.
        EXPECT_FALSE(asksAfter(5 * DAY - 1min));
        EXPECT_TRUE(asksAfter(1min));
        app().tap("Demander plus tard");
        EXPECT_FALSE(asksAfter(DAY - 1min));
        EXPECT_TRUE(asksAfter(1min));
        app().tap(answer);
        EXPECT_FALSE(app().shows("rate-prompt"));
        EXPECT_FALSE(asksAfter(100 * DAY));
    }
}

TEST_F(RatePromptTest, TheCallbackHearsEachChoiceAndARatingEndsTheCounting) {
    launch({.standIns = true});
    const testing::InSequence inOrder;
    EXPECT_CALL(*callback, onReviewBoxInitialized(true));
    EXPECT_CALL(*callback, onDeclinedToRate());
    EXPECT_CALL(*callback, onWillNeverRate());
    EXPECT_CALL(*callback, onDidRate());
    ReviewBoxHelper::init({.title = "Stored", .minEventsCountToShowBox = 2}, callback);

    // With minEventsCountToShowBox at 2, the first event shows nothing and the second opens the
    // prompt; BACK then counts as declining, not as a refusal for good.
    ReviewBoxHelper::incrementEvent();
    EXPECT_FALSE(app().shows("rate-prompt"));
    ReviewBoxHelper::incrementEvent();
    EXPECT_TRUE(app().shows("Stored"));
    app().pressKey(Key::BACK);

    ReviewBoxHelper::showDialog(ReviewBoxConfig{.title = "Given"});
    EXPECT_TRUE(app().shows("Given"));
    app().tap("rate-never");

    // Test mode opens the prompt at a launch without further waiting, but not once the version is
    // rated; resetConditions() clears that rating.
    ReviewBoxHelper::useTestMode();
    ReviewBoxHelper::onLaunch();
    app().tap("rate-now");
    ReviewBoxHelper::onLaunch();
    EXPECT_FALSE(app().shows("rate-prompt"));

    ReviewBoxHelper::resetConditions();
    EXPECT_FALSE(ReviewBoxHelper::rateDialog()->hasRatedCurrentVersion());
}

TEST_F(RatePromptTest, WithoutTheExtensionThereIsNoPrompt) {
    launch();
    EXPECT_CALL(*callback, onReviewBoxInitialized(false));
    ReviewBoxHelper::init({}, callback);
    ReviewBoxHelper::showDialog();
    EXPECT_EQ(ReviewBoxHelper::rateDialog(), nullptr);
    EXPECT_FALSE(app().shows("rate-prompt"));
}

} // namespace
} // namespace belote
