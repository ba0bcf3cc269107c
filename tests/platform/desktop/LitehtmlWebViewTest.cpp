/*
 * Drives the web view through a real HTTP client, a loopback server and files in a temporary
 * folder, then judges it by what it paints, how far it scrolls and which links it hands to the
 * system. A test loads a page, calls settle to let the load finish, and only then looks at the
 * view. Style sheets are detected indirectly: a sheet that is obeyed makes the page taller than
 * the view, so the maximum scroll position rises above zero.
 */
#include "platform/desktop/LitehtmlWebView.h"

#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/SdlFontLoader.h"
#include "platform/display/Display.h"
#include "platform/display/Frame.h"
#include "platform/runtime/InlineWorker.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

#include <fstream>

namespace platform {
namespace {

/// A page that obeys it can be scrolled.
constexpr const char* TALL_STYLE = "body { height: 5000px }";

// Stands in for the system and records the links it is asked to open, in order.
struct Browser : System {
    void openLink(const std::string& url) override { opened.push_back(url); }
    void keepAwake() override {}

    std::vector<std::string> opened;
};

// The reference goes between single quotes, so it must not contain one.
std::string styledBy(const std::string& reference) {
    return "<link rel='stylesheet' href='" + reference + "'><p>Texte</p>";
}

class LitehtmlWebViewTest : public RuntimeTest {
protected:
    // The view member is created before this body runs and knows its font just by the name "text".
    // The face must therefore be registered here, before a test loads a page.
    LitehtmlWebViewTest() {
        runtime->devices = {
            .worker = std::make_shared<InlineWorker>(), .http = http, .system = browser};
        const auto face = SdlFontLoader().load(host::applicationFolder("belote") /
                                               "fonts/LeagueSpartan-Bold.otf");
        Fonts::current().add("text", {face, face});
        view->setSize(720, 1000);
        display.nativeLayer().addChild(view);
    }

    std::string write(const std::string& name, const std::string& text) {
        const auto file = dataDir.path() / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(file) << text;
        return file;
    }

    // Runs what is due without moving the clock, then waits for the HTTP client. Until this is
    // called, a load has shown and reported nothing.
    void settle() {
        display.advance(Duration::zero());
        http->waitUntilIdle();
    }

    void showLocal(const std::string& html) {
        view->load("file://" + write("pages/page.html", html));
        settle();
    }

    void showFromWeb(const std::string& html) {
        // Set before the load, because the route reads it when the request arrives.
        served = html;
        view->load(server.url("/help/page"));
        settle();
    }

    // Sends a press, a move to each point, the first included, and a release at the last. One
    // point makes a tap, several make a drag; an empty list is not allowed, since the first point
    // is read at once.
    void stroke(std::initializer_list<Point> points) {
        // Waits long enough that the press is not taken for the second half of a double tap.
        display.advance(display.untilSeparatePress(*points.begin()));
        display.touch(TouchPhase::BEGAN, *points.begin());
        for (const Point point : points) {
            display.touch(TouchPhase::MOVED, point);
        }
        display.touch(TouchPhase::ENDED, *std::rbegin(points));
    }

    // Counts the quads that have a texture page, four vertices for each glyph. Plain fills have no
    // page and add nothing.
    [[nodiscard]] std::size_t glyphsDrawn() const {
        std::size_t vertices = 0;
        for (const Batch& batch : display.paint(720, 1280).batches) {
            vertices += batch.page ? batch.vertices.size() : 0;
        }
        return vertices / 4;
    }

    // Declared before the server so that it outlives the route that reads it.
    std::string served;
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get("/help/page", [this](auto&, auto& reply) { reply.body = served; });
    }};
    std::shared_ptr<CurlHttpClient> http = std::make_shared<CurlHttpClient>();
    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
    Display& display = Display::current();
    std::shared_ptr<WebView> view = LitehtmlWebViewFactory().create("text");
};

TEST_F(LitehtmlWebViewTest, DrawsTextAndListMarkersButNoScriptsOrForms) {
    showFromWeb("<title>T</title><script>x()</script><h1>Été</h1><ul><li>a</ul>"
                "<table><tr><td>b<td>c</table><textarea>no</textarea><button>no</button>");
    // Seven glyphs: three of the heading, the bullet, and a, b and c. The title, the script and
    // the form texts would raise the count.
    EXPECT_EQ(glyphsDrawn(), std::u32string(U"Été•abc").size());
}

TEST_F(LitehtmlWebViewTest, ALocalPageUsesStyleSheetsOfItsOwnFolderOnly) {
    write("pages/own.css", TALL_STYLE);
    showLocal(styledBy("own.css"));
    // Shows first that an obeyed sheet makes the page scroll; otherwise the zeros below would
    // prove nothing.
    EXPECT_GT(view->maxScrollPosition(), 0);

    const std::string outside = write("outside.css", TALL_STYLE);
    // The link lies in the page's folder but its target does not, so comparing the path as written
    // would not be enough.
    std::filesystem::create_symlink(outside, dataDir.path() / "pages/link.css");
    for (const std::string& reference :
         std::vector<std::string>{"../outside.css", outside, "file://" + outside, "link.css"}) {
        showLocal(styledBy(reference));
        EXPECT_EQ(view->maxScrollPosition(), 0) << reference;
    }
}

TEST_F(LitehtmlWebViewTest, AWebPageUsesNoLocalFile) {
    const std::string local = write("pages/own.css", TALL_STYLE);
    // Loads the sheet once from a local page, so the web pages that follow are tried after it has
    // already been in use.
    showLocal(styledBy("own.css"));
    for (const std::string& html :
         {styledBy("own.css"), styledBy(local), styledBy("file://" + local),
          "<style>@import url(" + local + ");</style>"}) {
        showFromWeb(html);
        EXPECT_EQ(view->maxScrollPosition(), 0) << html;
    }
}

TEST_F(LitehtmlWebViewTest, ATapOpensALinkToTheWebAndADragScrolls) {
    const auto showLink = [this](const std::string& target) {
        showFromWeb("<body style='height: 5000px'><a href='" + target +
                    "'><b>Un long lien</b></a>");
    };
    constexpr Point ON_LINK{80, 55};
    for (const char* target : {"https://example.org/a?b=c", "more", "file:///etc/passwd",
                               "market://details?id=x", "javascript:go()", "#top"}) {
        // A fresh page for each target, so neither scrolling nor a link carries over. Just two of
        // the six are opened: the https one, and "more", resolved against /help/page to
        // /help/more.
        showLink(target);
        stroke({ON_LINK});
    }
    showLink("https://example.org/missed");
    // A tap below the link opens nothing.
    stroke({{80, 500}});
    // Begins on the link but moves up by 55 - 15 = 40, so it scrolls by 40 and opens nothing.
    stroke({ON_LINK, {80, 15}});

    EXPECT_EQ(browser->opened,
              (std::vector<std::string>{"https://example.org/a?b=c", server.url("/help/more")}));
    EXPECT_EQ(view->scrollPosition(), 40);
}

TEST_F(LitehtmlWebViewTest, APageThatDoesNotComeFailsLaterAndCanGiveWayToANotice) {
    int failures = 0;
    const Handle listening = view->failed.connect([&] {
        ++failures;
        view->showNotice("<b>&lt;");
    });
    for (const std::string& url :
         std::vector<std::string>{"", "ftp://x", "file:///none", server.url("/none")}) {
        failures = 0;
        view->load(url);
        // The failure must not be reported from inside load, where the caller may not be ready for
        // it.
        EXPECT_EQ(failures, 0) << url;
        settle();
        EXPECT_EQ(failures, 1) << url;
    }
    // The notice is shown as plain text: its seven characters are drawn as they stand, not read as
    // a tag and an entity. It is also shown from within the failure signal, without causing a
    // second failure.
    EXPECT_EQ(glyphsDrawn(), std::string("<b>&lt;").size());
}

TEST_F(LitehtmlWebViewTest, AStoppedPageNeverShows) {
    view->load("file://" + write("page.html", "Texte"));
    view->stop();
    settle();
    EXPECT_EQ(glyphsDrawn(), 0);
}

} // namespace
} // namespace platform
