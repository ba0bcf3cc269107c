#include "platform/extensions/Extensions.h"
#include "platform/extensions/StandIns.h"
#include "services/AnalyticsController.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class AnalyticsTest : public RuntimeTest {
protected:
    AnalyticsTest() { installStandIns(); }

    // Takes the whole log and keeps the tagged lines without their tag. Lines from elsewhere are
    // dropped as well, so a check on the log must come before this call.
    std::vector<std::string> takeHits() {
        constexpr std::string_view TAG = "[Analytics] ";
        std::vector<std::string> hits;
        for (const std::string& line : std::exchange(logged.lines, {})) {
            if (line.starts_with(TAG)) {
                hits.push_back(line.substr(TAG.size()));
            }
        }
        return hits;
    }

    // The action is passed before the category, but the hit prints the category first.
    static void sendOneOfEach() {
        AnalyticsController::screenTracker("home");
        AnalyticsController::eventTracker("action", "category", -4, "label");
        AnalyticsController::timingTracker("load", 12, "atlas");
        AnalyticsController::transactionTracker("c1", "chips", "shop", 1.5, 2);
        AnalyticsController::bugTracker("Lost card", "in a trick", true);
    }
};

TEST_F(AnalyticsTest, SendsTheNamesOfTheGame) {
    AnalyticsController::init("id", "BELOTE", "1.2");
    // The range runs one past each end: -1 and 3 are no variants and must send nothing, so three
    // pairs of event and screen are expected.
    for (int variant = -1; variant <= 3; ++variant) {
        AnalyticsController::trackVariantChosen(variant);
        AnalyticsController::trackTable(variant);
    }
    AnalyticsController::trackEndOfGame();
    EXPECT_THAT(
        takeHits(),
        ElementsAre("application BELOTE 1.2", R"(screen "init")", R"(event "SINGLE" "CLASSICO -")",
                    R"(screen "SINGLE - CLASSICO")", R"(event "SINGLE" "CLASSICO_COM_ANUNCIO -")",
                    R"(screen "SINGLE - CLASSICO_COM_ANUNCIO")", R"(event "SINGLE" "COINCHE -")",
                    R"(screen "SINGLE - COINCHE")", R"(screen "FIM DE JOGO")"));
}

TEST_F(AnalyticsTest, BuildsEveryKindOfHit) {
    AnalyticsController::init("id", "BELOTE", "1.2");
    // Drops the hits that init() sends itself, the application and the "init" screen.
    takeHits();
    // The transaction id starts with the runtime's time, here 42, followed by up to three digits
    // that vary, hence the pattern.
    runtime->timers.advance(42ms);
    sendOneOfEach();
    EXPECT_THAT(
        takeHits(),
        ElementsAre(
            R"(screen "home")", R"(event "category" "action" value=-4 label=label)",
            R"(timing "load" 12 name=atlas)",
            MatchesRegex(
                R"(transaction 42-[0-9]{1,3} "shop" total=1.5: 2 x c1 "chips" in "shop" at 1.5)"),
            R"(exception "LOST CARD - in a trick" critical=true)"));
}

TEST_F(AnalyticsTest, NeedsBothATrackingIdAndTheExtension) {
    for (const char* trackingId : {"", "id"}) {
        AnalyticsController::init(trackingId, "BELOTE", "1.2");
        sendOneOfEach();
        EXPECT_FALSE(AnalyticsController::supprted());
        EXPECT_THAT(takeHits(), IsEmpty());
        // The first pass has the extension but an empty id. Removing the extension here gives the
        // second pass an id without an extension.
        Extensions::current().analytics = nullptr;
    }
}

TEST_F(AnalyticsTest, AFailingExtensionNeverReachesTheGame) {
    // Both operations throw, so init() fails at setApplication. That the log later holds
    // "offline", the error of send, shows that the tracker stayed in use after that first failure.
    struct FailingTracker : AnalyticsTracker {
        void setApplication(const std::string&, const std::string&) override {
            throw std::runtime_error("refused");
        }
        void send(const AnalyticsHit&) override { throw std::runtime_error("offline"); }
    };
    struct Failing : AnalyticsExtension {
        std::unique_ptr<AnalyticsTracker> tracker(const std::string&) override {
            return std::make_unique<FailingTracker>();
        }
        bool dispatchesManually() const override { return false; }
    };
    Extensions::current().analytics = std::make_shared<Failing>();
    EXPECT_NO_THROW(AnalyticsController::init("id", "BELOTE", "1.2"));
    EXPECT_NO_THROW(sendOneOfEach());
    EXPECT_TRUE(logged.contains("EVENT: offline"));
}

} // namespace
} // namespace belote
