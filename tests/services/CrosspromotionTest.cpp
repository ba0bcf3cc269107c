/*
 * Runs the application against a web service held by the fixture and checks how a cross promotion
 * campaign is fetched, stored, shown and ended. A test sets the answers with offer() or
 * service.answer(), starts with install(), then changes the answers or the clock and calls
 * restart(), so that the next start works from what was stored and what is served now. Results are
 * read as picture widths, from the screen by attempt() and from the store by storedPicture().
 * Answers stay in the service across restarts, and taking requests empties their record.
 */
#include "services/crosspromotion/Crosspromotion.h"

#include "platform/desktop/Screenshot.h"
#include "platform/display/Image.h"
#include "platform/runtime/LocalStore.h"
#include "services/ReviewBoxHelper.h"
#include "services/WebService.h"
#include "services/ads/VantroAdsController.h"
#include "support/AppTest.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace belote {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using namespace std::string_view_literals;
using nlohmann::json;

constexpr const char* CAMPAIGN = "/site/crosspromotion/getCampaign";
constexpr const char* LINK = "market://details?id=first";
constexpr std::chrono::days DAY{1};

// The pictures are told apart by their widths.
constexpr int FIRST_PICTURE = 300;
constexpr int SECOND_PICTURE = 400;
constexpr int NO_PICTURE = 0;

// clang-format off
/// A store of the earlier form, which kept the picture, two pixels wide, beside a campaign that is
/// due and has shows left.
constexpr std::string_view EARLIER_STORE =
    "local store 1\n7 campain\n221 belote::Campain\n\x89""\xB2""crossPromotionEnum\xAB"
    "DIRECT_LINK\xB3""crossPromotionValue\xB9""market://details?id=first\xB4"
    "currentVisualization\x00""\xA2""id\xA1""7\xA8""imageURL\xBC"
    "http://127.0.0.1:1/first.png\xA8""interval\x00""\xAA""lastUpdate\x01""\xB0"
    "maxVisualization\x02""\xB0""updateDateToShow\xCA""\x00""\x00""\x00""\x00"
    "\n4 null\n102 belote::ImageCache\n\x85""\xAA""campaignId\xA1""7\xA6""height\x01""\xA8"
    "imageURL\xBC""http://127.0.0.1:1/first.png\xA6""pixels\xA8""\xFF""\xFF""\x00""\x00"
    "\x80""\x00""\x00""\xFF""\xA5""width\x02""\nend\n"sv;
// clang-format on
constexpr int EARLIER_PICTURE = 2;

std::string png(int width, int height) {
    const TemporaryFolder folder;
    savePng(Bitmap(width, height), folder.path() / "picture.png");
    return readFile(folder.path() / "picture.png").value();
}

class CrosspromotionTest : public AppTest {
protected:
    CrosspromotionTest() {
        service.answer("/first.png", {png(FIRST_PICTURE, 400)});
        service.answer("/second.png", {png(SECOND_PICTURE, 400)});
    }

    /// The first campaign, due a day after it is fetched or shown, with those changes.
    void offer(const json& changes = json::object(), const std::string& path = CAMPAIGN) {
        // The cap of 100 is far above the number of shows in a test, so by default the interval of
        // one day alone decides whether the campaign is due.
        json campaign{{"campaignId", 7},
                      {"crossPromotionTypeEnum", "DIRECT_LINK"},
                      {"displayInterval", 1},
                      {"crossPromotionValue", LINK},
                      {"imageURL", service.url("/first.png")},
                      {"maxVisualization", 100},
                      {"lastUpdate", 1}};
        // Replaces the named fields and keeps the others: with only displayInterval given, this is
        // still campaign 7 with its link, cap and picture.
        campaign.update(changes);
        service.answer(path, {campaign.dump()});
    }

    // An interval of 0 makes this campaign due as soon as its picture is there, so no time has to
    // pass before it can be told from the first.
    void offerSecondCampaign() {
        offer({{"campaignId", 8},
               {"displayInterval", 0},
               {"crossPromotionValue", "https://example.org/second"},
               {"imageURL", service.url("/second.png")}});
    }

    void install(HarnessOptions options = {}) {
        options.settings["BELOTE_WEB_HOST"] = service.url();
        launch(options).waitForNetwork();
    }

    // Moves the clock on by the time away and then waits for what the new start fetches. Tests
    // that look at the state before the reply, or whose reply hangs, call app().restart() instead.
    void restart(Duration away = {}) {
        app().restart(away);
        app().waitForNetwork();
    }

    /// Makes a show attempt, as the home screen does, and gives the picture then on screen.
    int attempt() {
        app().bean<Crosspromotion>().showPromotion();
        app().advance(500ms);
        const DisplayObject* picture = app().find("promotion-picture");
        // The local width is the picture's own, so it stays 300 even where the picture is scaled
        // to 576 on the screen.
        return picture != nullptr ? static_cast<int>(picture->localBounds().width) : NO_PICTURE;
    }

    // Closes what was shown, because an overlay left open would be found by the next attempt and
    // pass for a new show.
    int attemptAndClose() {
        const int picture = attempt();
        if (picture != NO_PICTURE) {
            tapAndWait("promotion-close");
        }
        return picture;
    }

    void tapAndWait(std::string_view name) {
        app().tap(name);
        app().advance(500ms);
    }

    [[nodiscard]] std::filesystem::path storeFile(std::string_view store) {
        return app().dataDir() / fmt::format("{}.store", store);
    }

    /// The width of the picture that the store keeps, which is never kept beside the campaign.
    int storedPicture() {
        const auto records = [this](std::string_view store) {
            const auto bytes = readFile(storeFile(store));
            return bytes ? LocalStore::decode(*bytes).value() : LocalStore::Records();
        };
        EXPECT_FALSE(records(Crosspromotion::STORE).contains(Crosspromotion::PICTURE_RECORD));
        const auto pictures = records(PictureStore::STORE);
        const auto picture = pictures.find(PictureStore::RECORD);
        if (picture == pictures.end()) {
            return NO_PICTURE;
        }
        return static_cast<int>(
            SharedObjectStore::unpack<ImageCache>(picture->second, "picture").value().width);
    }

    WebService service;
};

// The interval counts from the fetch and then from each show. With an interval of 2 days and a cap
// of 2, a start one minute short of two days shows nothing, the start a minute later shows the
// picture, and the attempt right after it fails because the next wait has begun. After the second
// round the cap is reached, so ten days away bring nothing.
TEST_F(CrosspromotionTest, IsShownByItsIntervalAndUpToItsCapAcrossRestarts) {
    offer({{"displayInterval", 2}, {"maxVisualization", 2}});
    install();
    // The home screen's first attempt came before the campaign.
    EXPECT_TRUE(app().logged.contains("#CROSSPROMOTION : never shown, now "));
    const auto request = service.takeRequests(CAMPAIGN).at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target,
              std::string(CAMPAIGN) + "?applicationName=VODUVO_ZIDI_RIDURIZ&locale=fr&version=1.0");
    EXPECT_EQ(attemptAndClose(), NO_PICTURE);

    for (int show = 1; show <= 2; ++show) {
        restart(2 * DAY - 1min);
        EXPECT_EQ(attemptAndClose(), NO_PICTURE);
        restart(1min);
        EXPECT_EQ(attemptAndClose(), FIRST_PICTURE);
        EXPECT_EQ(attemptAndClose(), NO_PICTURE);
    }
    restart(10 * DAY);
    EXPECT_EQ(attemptAndClose(), NO_PICTURE);

    // The picture went with the last show, and comes again with the campaign.
    offer({{"lastUpdate", 2}});
    restart();
    EXPECT_EQ(attemptAndClose(), FIRST_PICTURE);
    // One fetch at the installation and one for the changed campaign: the restarts in between used
    // the stored picture.
    EXPECT_EQ(service.takeRequests("/first.png").size(), 2U);
}

TEST_F(CrosspromotionTest, APictureThatCanNeverBeShownAgainLeavesTheStore) {
    const std::vector<std::pair<std::string, std::function<void()>>> endings{
        {"shown up to its cap",
         [this] {
             offer({{"displayInterval", 0}, {"maxVisualization", 1}, {"lastUpdate", 2}});
             app().bean<Crosspromotion>().loadCampain();
             app().waitForNetwork();
             // ASSERT_EQ leaves only this lambda, not the test, and needs it to return void.
             ASSERT_EQ(attemptAndClose(), FIRST_PICTURE);
         }},
        {"ended", [this] { service.answer(CAMPAIGN, {""}); }},
        {"replaced by one without a picture",
         [this] {
             offer({{"campaignId", 9}, {"crossPromotionTypeEnum", "OTHER"}});
         }},
        {"replaced by one whose picture does not come",
         [this] {
             offerSecondCampaign();
             service.answer("/second.png", {"no picture"});
         }},
    };
    for (const auto& [ending, bringAbout] : endings) {
        SCOPED_TRACE(ending);
        offer();
        install();
        EXPECT_EQ(storedPicture(), FIRST_PICTURE);
        bringAbout();
        // A campaign that ends is still shown in the run that learns of it.
        restart(DAY);
        EXPECT_EQ(storedPicture(), NO_PICTURE);
        restart(DAY);
        EXPECT_EQ(attempt(), NO_PICTURE);
        EXPECT_EQ(storedPicture(), NO_PICTURE);
    }

    // The last ending made this path answer with something that is no picture, so the real one is
    // put back before the replacement is tried.
    service.answer("/second.png", {png(SECOND_PICTURE, 400)});
    offer();
    install();
    offerSecondCampaign();
    restart();
    EXPECT_EQ(storedPicture(), SECOND_PICTURE);
}

TEST_F(CrosspromotionTest, AShowWritesTheCampaignAloneAndThePictureIsReadBack) {
    // A store is written by replacing its file, so a new inode number means that it was written,
    // and an unchanged one that it was left alone.
    const auto inode = [this](std::string_view store) {
        struct stat status {};
        EXPECT_EQ(stat(storeFile(store).c_str(), &status), 0);
        return status.st_ino;
    };
    offer({{"displayInterval", 0}});
    install();
    const auto picture = inode(PictureStore::STORE);
    const auto campaign = inode(Crosspromotion::STORE);
    EXPECT_EQ(attemptAndClose(), FIRST_PICTURE);
    EXPECT_NE(inode(Crosspromotion::STORE), campaign);
    EXPECT_EQ(attemptAndClose(), FIRST_PICTURE);
    EXPECT_EQ(inode(PictureStore::STORE), picture);
    EXPECT_LT(std::filesystem::file_size(storeFile(Crosspromotion::STORE)), 1000U);

    // Without a web host there is nothing to fetch from, so the picture shown after this restart
    // can only come from the store.
    app().options.settings.clear();
    restart();
    EXPECT_EQ(attemptAndClose(), FIRST_PICTURE);
    EXPECT_EQ(inode(PictureStore::STORE), picture);
}

TEST_F(CrosspromotionTest, AStoreOfTheEarlierFormIsReadAndItsPictureMovedOrDropped) {
    std::string spent(EARLIER_STORE);
    // The name has 20 letters and one byte follows it, hence 21; the replacement is as long, so
    // nothing behind it moves. The search text needs the sv suffix, since a plain literal would
    // end at its zero byte.
    spent.replace(spent.find("currentVisualization\x00"sv), 21, "currentVisualization\x02");
    for (const auto& [store, shown] :
         {std::pair(std::string(EARLIER_STORE), EARLIER_PICTURE), std::pair(spent, NO_PICTURE)}) {
        SCOPED_TRACE(shown);
        launch();
        // The store is put in place between two starts, so that the restart reads it. The test
        // sets no web host here, so no reply takes the place of the planted campaign.
        replaceFile(storeFile(Crosspromotion::STORE), store);
        restart();
        EXPECT_EQ(storedPicture(), shown);
        EXPECT_EQ(attemptAndClose(), shown);
        restart();
        // For the unspent store this is the second show of a cap of 2, after which the picture is
        // dropped; the spent store lost its picture at the first restart.
        EXPECT_EQ(attemptAndClose(), shown);
        // That was the last show.
        EXPECT_EQ(storedPicture(), NO_PICTURE);
    }
}

// The campaign comes from the host that was set, or not at all; its picture may be anywhere.
TEST_F(CrosspromotionTest, NoRedirectTakesTheCampaignRequestToAnotherHost) {
    WebService elsewhere;
    elsewhere.answer("/first.png", {png(FIRST_PICTURE, 400)});
    elsewhere.answer("/second.png", {png(SECOND_PICTURE, 400)});
    offer({{"displayInterval", 0}, {"imageURL", elsewhere.url("/first.png")}});
    install();
    const json second{{"campaignId", 8},
                      {"crossPromotionTypeEnum", "DIRECT_LINK"},
                      {"displayInterval", 0},
                      {"crossPromotionValue", LINK},
                      {"maxVisualization", 100},
                      {"lastUpdate", 1},
                      {"imageURL", elsewhere.url("/second.png")}};
    elsewhere.answer(CAMPAIGN, {second.dump()});
    for (const int status : {301, 302, 303, 307, 308}) {
        service.answer(CAMPAIGN, {.status = status, .location = elsewhere.url(CAMPAIGN)});
        restart();
        EXPECT_EQ(attemptAndClose(), FIRST_PICTURE) << status;
        EXPECT_EQ(elsewhere.takeRequests(CAMPAIGN).size(), 0U) << status;
    }
    // One fetch for six starts: the picture may come from another host, and is then kept in the
    // store.
    EXPECT_EQ(elsewhere.takeRequests("/first.png").size(), 1U);
}

TEST_F(CrosspromotionTest, ARedirectWithinTheHostServesTheCampaign) {
    offer({{"displayInterval", 0}}, "/moved");
    service.answer(CAMPAIGN, {.status = 302, .location = service.url("/moved")});
    install();
    EXPECT_EQ(service.takeRequests("/moved").size(), 1U);
    EXPECT_EQ(attemptAndClose(), FIRST_PICTURE);
}

TEST_F(CrosspromotionTest, AReplyOfMoreThanSixtyFourKilobytesIsRefused) {
    constexpr std::size_t CAP = 64 << 10;
    offer();
    install();
    json second{{"campaignId", 8},
                {"crossPromotionTypeEnum", "DIRECT_LINK"},
                {"displayInterval", 0},
                {"crossPromotionValue", LINK},
                {"maxVisualization", 100},
                {"lastUpdate", 1},
                {"imageURL", service.url("/second.png")}};
    // Padding brings the reply to 65537 bytes, one over the cap, and later to exactly 65536. The
    // refused reply leaves the first campaign, which is not due without a day away, so nothing is
    // shown; the accepted one is due at once.
    const std::string body = second.dump();
    // JSON may end in any amount of white space.
    service.answer(CAMPAIGN, {body + std::string(CAP + 1 - body.size(), ' ')});
    restart();
    EXPECT_EQ(attempt(), NO_PICTURE);
    service.answer(CAMPAIGN, {body + std::string(CAP - body.size(), ' ')});
    restart();
    EXPECT_EQ(attempt(), SECOND_PICTURE);
}

TEST_F(CrosspromotionTest, OnlyATapOnThePictureOpensTheLink) {
    offer({{"displayInterval", 0}});
    install();
    Names events;
    std::vector<Handle> listeners;
    for (const auto type :
         {CrosspromotionEvent::SHOWED, CrosspromotionEvent::CLOSED, CrosspromotionEvent::CLICKED}) {
        listeners.push_back(
            app().bus().on(type, [&events, type] { events.emplace_back(type.name); }));
    }

    attempt();
    const Rect picture = app().screenBounds(app().get("promotion-picture"));
    EXPECT_EQ(picture, (Rect{72, 256, 576, 768}));
    // Here x is 72 + 576 - 5 = 643 and y is 261, a point where the close button lies over the
    // picture: the button takes the tap and no link opens. Point{5, 5} is outside the picture, and
    // a tap there closes the overlay too.
    const Point cornerUnderTheButton{picture.right() - 5, picture.y + 5};
    for (const Point point : {cornerUnderTheButton, Point{5, 5}}) {
        ASSERT_EQ(attempt(), FIRST_PICTURE);
        app().tapAt(point);
        app().advance(500ms);
        EXPECT_FALSE(app().shows("promotion"));
    }
    EXPECT_EQ(app().links, Names());

    events.clear();
    attempt();
    app().tap("promotion-picture");
    EXPECT_EQ(app().links, Names{LINK});
    EXPECT_EQ(events, (Names{"promo_showed", "promo_clicked"}));
    app().advance(500ms);
    EXPECT_EQ(events.back(), "promo_closed");
}

TEST_F(CrosspromotionTest, TheOverlayAloneTakesKeysAndTouches) {
    offer({{"displayInterval", 0}});
    install({.standIns = true});
    int keysPassedOn = 0;
    // Counts the keys that no overlay has kept. It has to stay 0 until the last overlay is gone,
    // when MENU brings it to 1.
    const Handle listener = Runtime::current().keyPressed.connect([&](Key) { ++keysPassedOn; });

    for (const Key key : {Key::BACK, Key::MENU}) {
        ASSERT_EQ(attempt(), FIRST_PICTURE);
        EXPECT_EQ(app().liveControls().size(), 3U);
        app().pressKey(key);
        app().advance(500ms);
        EXPECT_FALSE(app().shows("promotion"));
    }

    // Of two layers, a key reaches only the upper one.
    attempt();
    // The prompt opens above the promotion, so BACK closes the prompt alone, and the tap on
    // promotion-close still finds the lower overlay.
    ReviewBoxHelper::showDialog();
    app().pressKey(Key::BACK);
    app().advance(500ms);
    EXPECT_FALSE(app().shows("rate-prompt"));
    tapAndWait("promotion-close");

    EXPECT_EQ(keysPassedOn, 0);
    EXPECT_EQ(app().history(), Names{"home"});
    app().pressKey(Key::MENU);
    EXPECT_EQ(keysPassedOn, 1);
}

// The banner's strip at the bottom is the banner's alone.
TEST_F(CrosspromotionTest, ATallPictureStaysOnTheScreenAndOutOfTheBannersStrip) {
    service.answer("/first.png", {png(500, 2000)});
    offer({{"displayInterval", 0}});
    for (const char* screen : {"480x800", "720x1280", "1080x1920", "1536x2048"}) {
        SCOPED_TRACE(screen);
        install({.device = deviceWithScreen(screen)});
        attempt();
        const Rect whole = Display::current().nativeLayer().area();
        // The banner's height is in stage units; contentScale turns it into the screen pixels in
        // which the bounds are measured.
        const double strip = VantroAdsController::getInstance().bannerHeight() *
                             Display::current().stage().contentScale;
        EXPECT_GT(strip, 0);
        EXPECT_TRUE(whole.contains(app().screenBounds(app().get("promotion-close"))));
        EXPECT_LE(app().screenBounds(app().get("promotion-picture")).bottom(),
                  whole.height - strip + 0.5);
    }
}

TEST_F(CrosspromotionTest, ANewCampaignWaitsForItsOwnPicture) {
    offer();
    install();
    offerSecondCampaign();
    service.answer("/second.png", {.status = 503});
    restart();
    // The second campaign has an interval of 0, so only its missing picture holds it back; the
    // first one's picture is not lent to it.
    EXPECT_EQ(attempt(), NO_PICTURE);
    restart();
    EXPECT_EQ(attempt(), NO_PICTURE);

    service.answer("/second.png", {png(SECOND_PICTURE, 400)});
    app().advance(10s);
    app().waitForNetwork();
    EXPECT_EQ(attemptAndClose(), SECOND_PICTURE);

    app().options.settings.clear();
    restart();
    EXPECT_EQ(attemptAndClose(), SECOND_PICTURE);
}

TEST_F(CrosspromotionTest, AnOverlayOnScreenKeepsItsPictureAndItsLink) {
    offer();
    install();
    offerSecondCampaign();
    // Does not wait for the network: the stored first campaign, due after a day, gets on the
    // screen while the second is still on its way.
    app().restart(DAY);
    EXPECT_EQ(attempt(), FIRST_PICTURE);
    app().waitForNetwork();
    // The second campaign has arrived by now, but the open overlay keeps the picture it was opened
    // with, and so its link.
    EXPECT_EQ(attempt(), FIRST_PICTURE);
    tapAndWait("promotion-picture");

    EXPECT_EQ(attempt(), SECOND_PICTURE);
    tapAndWait("promotion-picture");
    EXPECT_EQ(app().links, (Names{LINK, "https://example.org/second"}));
}

TEST_F(CrosspromotionTest, AnEmptyReplyEndsTheCampaignAtTheNextStart) {
    offer();
    install();
    service.answer(CAMPAIGN, {""});
    // This start learns that the campaign has ended. Two days later the interval of one day would
    // have made it due, so the empty screen at that start comes from the ending.
    restart();
    restart(2 * DAY);
    EXPECT_EQ(attempt(), NO_PICTURE);
}

TEST_F(CrosspromotionTest, AFaultyServiceLeavesTheStoredCampaignAsItIs) {
    offer();
    install();
    // A server error, a body that is no JSON, JSON with fields missing, and a body of 4 MiB. The
    // day away in each round makes the stored campaign due again, so a show proves that it
    // survived.
    const std::vector<WebService::Reply> faults{
        {.status = 500}, {"\xFF<html>"}, {R"({"campaignId": 8})"}, {std::string(4 << 20, ' ')}};
    for (const auto& fault : faults) {
        service.answer(CAMPAIGN, fault);
        restart(DAY);
        EXPECT_EQ(attemptAndClose(), FIRST_PICTURE) << fault.body.substr(0, 20);
    }

    std::ignore = service.takeRequests(CAMPAIGN);
    service.answer(CAMPAIGN, {.hangs = true});
    // The fixture's restart() would wait for a reply that does not come, so the application is
    // restarted directly and the test waits only until the request has reached the service.
    app().restart(DAY);
    service.awaitRequest(CAMPAIGN);
    EXPECT_EQ(attemptAndClose(), FIRST_PICTURE);

    app().options.settings["BELOTE_WEB_HOST"] = WebService::deadHost();
    restart(DAY);
    EXPECT_EQ(attempt(), FIRST_PICTURE);
    tapAndWait("promotion-picture");
    EXPECT_EQ(app().links, Names{LINK});
}

TEST_F(CrosspromotionTest, AsksAgainEveryTenSecondsInFrontUntilAnswered) {
    const auto requestsAfter = [this](Duration time) {
        app().advance(time);
        app().waitForNetwork();
        return service.takeRequests(CAMPAIGN).size();
    };
    service.answer(CAMPAIGN, {.status = 500});
    install();
    // This is the request of the installation itself; the tenth second brings the first repeat.
    // Out of focus a minute brings none, and ten seconds after the return one more is answered
    // with the campaign, which ends the asking.
    EXPECT_EQ(requestsAfter(9s), 1U);
    EXPECT_EQ(requestsAfter(1s), 1U);
    app().loseFocus();
    EXPECT_EQ(requestsAfter(1min), 0U);
    app().regainFocus();
    offer();
    EXPECT_EQ(requestsAfter(10s), 1U);
    EXPECT_EQ(requestsAfter(1min), 0U);
}

TEST_F(CrosspromotionTest, TrustsNeitherTheLinkNorThePicture) {
    offer({{"displayInterval", 0}, {"crossPromotionValue", "file:///etc/passwd"}});
    install();
    attempt();
    // The tap closes the overlay as it does for a web link, but a file address is not opened.
    tapAndWait("promotion-picture");
    EXPECT_FALSE(app().shows("promotion"));
    EXPECT_EQ(app().links, Names());

    const auto local = Runtime::current().options.applicationDir / "icon.png";
    service.answer("/garbage", {"no picture"});
    service.answer("/huge", {png(2049, 2048)});
    // A readable picture of 10 by 10 followed by 5 MiB of zero bytes, so that its size in bytes is
    // what counts.
    service.answer("/heavy", {png(10, 10) + std::string(5 << 20, '\0')});
    const std::string host = service.url();
    int id = 10;
    for (const auto& address :
         {"file://" + local.string(), host + "/garbage", host + "/huge", host + "/heavy"}) {
        offer({{"campaignId", ++id}, {"displayInterval", 0}, {"imageURL", address}});
        app().bean<Crosspromotion>().loadCampain();
        app().waitForNetwork();
        EXPECT_EQ(attempt(), NO_PICTURE) << address;
    }

    offer({{"displayInterval", 0}, {"crossPromotionTypeEnum", "OTHER"}});
    restart();
    EXPECT_EQ(attempt(), NO_PICTURE);
}

} // namespace
} // namespace belote
