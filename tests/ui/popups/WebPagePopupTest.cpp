/*
 * Checks the popup that shows web pages: its place on the screen, the life of its web view, and
 * which address or notice it is given. Except in the layout test, the real web views are replaced
 * by recorders that keep the last thing they were told to show. The recorder has to be installed
 * before a page is opened, and again after a new launch.
 */
#include "media/LocaleManager.h"
#include "model/NavigationEvents.h"
#include "platform/runtime/WebView.h"
#include "services/ads/VantroAdsController.h"
#include "support/AppTest.h"

namespace belote {
namespace {

using namespace std::chrono_literals;
using namespace platform;

constexpr const char* RULES_ROW = "Règles de la Belote";
constexpr const char* FEEDBACK_ROW = "Envoyez des Commentaires";

/// Makes web views that only note what they were told to show.
class RecordingWebViews : public WebViewFactory {
public:
    // Addresses and notices share one field, so a notice that follows a page replaces its address
    // in the record.
    struct View : WebView {
        void load(const std::string& url) override { shown = url; }
        void stop() override {}
        void showNotice(const std::string& text) override { shown = text; }

        std::string shown;
    };

    std::shared_ptr<WebView> create(std::string /*font*/) override {
        return std::make_shared<View>();
    }
};

class WebPagePopupTest : public AppTest {
protected:
    void recordPages() {
        // The bare call brings the app up, since a test may not have launched it yet and the
        // runtime is needed on the next line.
        app();
        Runtime::current().devices.webViews = std::make_shared<RecordingWebViews>();
    }

    void open(const char* row, Duration wait = 200ms) {
        // A history of one entry means home alone, so the menu is opened first. With the menu
        // already there the row can be tapped at once.
        if (app().history().size() == 1) {
            app().pressKey(Key::MENU);
        }
        app().tap(row);
        // The web view appears some time after its popup; the default of 200 ms is long enough for
        // it.
        app().advance(wait);
    }

    std::string shown() { return app().find<RecordingWebViews::View>()->shown; }
};

TEST_F(WebPagePopupTest, APageScrollsBetweenTheCloseButtonAndTheBanner) {
    open(RULES_ROW);
    const WebView& page = *app().find<WebView>();
    const Rect box = app().screenBounds(page);
    // The banner height is in stage units and the page bounds in screen pixels, hence the scale.
    const double banner =
        VantroAdsController::getInstance().bannerHeight() * Display::current().stage().contentScale;
    EXPECT_EQ(box.width, 720);
    EXPECT_GT(box.y, app().screenBounds(app().get("webview_btn_close")).bottom());
    EXPECT_LT(box.bottom(), 1280 - banner);

    // Dragging up by 300 pixels moves the page on by the same 300.
    app().drag(box.centre(), box.centre() - Point{0, 300});
    EXPECT_EQ(page.scrollPosition(), 300);
}

TEST_F(WebPagePopupTest, NoWebViewOutlivesItsPopup) {
    const std::function<void()> closings[] = {
        [this] { app().tap("webview_btn_close"); },
        [this] { app().pressKey(Key::BACK); },
        [this] { app().bus().dispatch(ScreenNavigationEvent::REMOVE_POPUP_HISTORY); },
    };
    recordPages();
    // After 50 ms the popup is closed before its web view exists, after 200 ms with the view in
    // place. The second that follows the closing would reveal a view created too late.
    for (const Duration wait : {50ms, 200ms}) {
        for (const auto& close : closings) {
            open(RULES_ROW, wait);
            EXPECT_EQ(app().find<WebView>() != nullptr, wait > 100ms);
            close();
            app().advance(1s);
            EXPECT_EQ(app().find<WebView>(), nullptr);
            EXPECT_EQ(app().history(), (Names{"home", "menu"}));
        }
    }
}

TEST_F(WebPagePopupTest, PagesAreShownFromAFreshCopyOrElseWhereTheyAreInstalled) {
    recordPages();
    const auto copy = app().dataDir() / "webviews";
    // A leftover that must vanish: the copy replaces the folder's contents instead of adding to
    // them.
    replaceFile(copy / "stale.html", "");
    open(RULES_ROW);
    EXPECT_EQ(shown(), "file://" + (copy / "regras_fr_FR.html").string());
    EXPECT_TRUE(exists(copy / "regras_fr_FR.html"));
    EXPECT_FALSE(exists(copy / "stale.html"));
    app().pressKey(Key::BACK);

    // A file in the place of the data folder stops even a user who may write anywhere.
    remove_all(app().dataDir());
    replaceFile(app().dataDir(), "");
    // With no folder to copy into, the page is read from the application's own folder and the
    // failure is logged.
    open(RULES_ROW);
    EXPECT_EQ(shown(), "file://" + (platform::Runtime::current().options.applicationDir /
                                    "webviews/regras_fr_FR.html")
                                       .string());
    EXPECT_THAT(std::exchange(app().logged.errors, {}),
                testing::ElementsAre(testing::StartsWith("The pages could not be copied")));
}

TEST_F(WebPagePopupTest, ANoticeStandsInForAPageThatCannotBeHad) {
    recordPages();
    // No web host is set here, so there is no address to load and the notice comes at once.
    open(FEEDBACK_ROW);
    EXPECT_EQ(shown(), LocaleManager::getString("feedback_page_unavailable"));

    launch({.settings = {{"BELOTE_WEB_HOST", "127.0.0.1:1"}}});
    recordPages();
    open(FEEDBACK_ROW);
    EXPECT_THAT(shown(), testing::StartsWith("http://127.0.0.1:1/mobile/feedback/"));
    // The recorder loads nothing, so the failure is signalled by hand.
    app().find<WebView>()->failed.emit();
    EXPECT_EQ(shown(), LocaleManager::getString("web_page_unavailable"));

    app().tap("webview_btn_close");
    EXPECT_EQ(app().history(), (Names{"home", "menu"}));
}

} // namespace
} // namespace belote
