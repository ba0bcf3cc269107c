/*
 * Shows pages from files, from the web or made of a notice, each as an `HtmlPage` inside a
 * scrolling view. `load` only starts the work and keeps its handle in `_loading`; a callback later
 * ends in `show`, which replaces the page, or in `fail`, which emits `failed`. A change of size
 * lays the current page out again. A tap on a link goes to the runtime and does not load anything
 * here.
 */
#include "platform/desktop/LitehtmlWebView.h"

#include "platform/core/Log.h"
#include "platform/desktop/HtmlPage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Url.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Text has the same share of every screen's height: a page is 360 CSS pixels wide on a phone's
/// screen, and 480 on a tablet's.
constexpr double SCREEN_HEIGHT_IN_CSS_PIXELS = 640;

constexpr std::string_view FILE_SCHEME = "file://";
// 262144 bytes; the limit is given to web requests, not to the reading of files.
constexpr std::size_t MAX_PAGE_BYTES = std::size_t{256} << 10U;
constexpr auto PAGE_TIMEOUT = 15s;

constexpr std::string_view NOTICE_START =
    "<html style='background-color: #f7efdc; color: #322b25'>"
    "<p style='margin: 180px 16px 0; font-size: 18px; text-align: center; white-space: pre-line'>";

std::string noStyleSheets(const std::string& /*reference*/) {
    return {};
}

/// Links are followed before the folders are compared, so that none leads out.
std::string styleSheetIn(const std::filesystem::path& folder, const std::string& reference) {
    std::error_code failure;
    const auto file = std::filesystem::canonical(folder / reference, failure);
    // The file must lie directly in the folder: `../a.css` and `sub/a.css` both have another
    // parent and give an empty sheet. A failed comparison is false and ends the same way.
    if (failure || !std::filesystem::equivalent(file.parent_path(), folder, failure)) {
        return {};
    }
    return readFile(file).value_or("");
}

// Between tags, these two characters are the ones that could start markup. Bytes of longer UTF-8
// characters are never equal to them and pass unchanged.
std::string asHtml(std::string_view text) {
    std::string html;
    for (const char character : text) {
        switch (character) {
        case '<': html += "&lt;"; break;
        case '&': html += "&amp;"; break;
        default: html += character;
        }
    }
    return html;
}

double pixelsPerCssPixel() {
    // A screen 1280 pixels high gives 2.
    return Runtime::current().options.capabilities.screenHeight / SCREEN_HEIGHT_IN_CSS_PIXELS;
}

class LitehtmlWebView : public WebView {
public:
    explicit LitehtmlWebView(std::string font) : _font(std::move(font)) {}

    void load(const std::string& url) override {
        if (url.starts_with(FILE_SCHEME)) {
            loadFile(url);
        } else {
            fetch(url);
        }
    }

    void stop() override { _loading.cancel(); }

    void showNotice(const std::string& text) override {
        // Cancelled first, or a page still on its way could replace the notice.
        stop();
        show(std::string(NOTICE_START) + asHtml(text), "", noStyleSheets);
    }

    void dispose() override {
        // The callbacks of a load hold a bare `this`, so it is cancelled before the view is taken
        // down.
        stop();
        failed.disconnectAll();
        WebView::dispose();
    }

    void setWidth(double width) override {
        WebView::setWidth(width);
        fitPage();
    }

    void setHeight(double height) override {
        WebView::setHeight(height);
        fitPage();
    }

    // Once a touch has become a drag, its target is this view and no longer the page.
    void onTouch(TouchEvent& event) override {
        WebView::onTouch(event);
        if (&event.target != _page.get()) {
            return;
        }
        // The page's transform is undone, scale included, which gives the point in CSS pixels.
        const auto link = _page->linkAt(_page->transformTo(nullptr).unapply(event.position), _url);
        if (event.phase == TouchPhase::BEGAN) {
            // Set at every start, to nothing beside a link, so a touch that began elsewhere opens
            // no link where it ends.
            _pressedLink = link;
        } else if (event.phase == TouchPhase::ENDED && link && link == _pressedLink &&
                   isWebAddress(*link)) {
            Runtime::current().openLink(*link);
        }
    }

private:
    void loadFile(const std::string& url) {
        const std::filesystem::path file = url.substr(FILE_SCHEME.size());
        // The first function runs on the worker and captures just the path; the view is touched in
        // the second.
        _loading = Runtime::current().devices.worker->compute(
            [file] { return readFile(file); },
            [this, url, folder = file.parent_path()](const std::optional<std::string>& html) {
                if (html) {
                    show(*html, url, std::bind_front(styleSheetIn, folder));
                } else {
                    fail("the file cannot be read");
                }
            });
    }

    void fetch(const std::string& url) {
        if (!isWebAddress(url)) {
            // Put off by a timer, so that `load` returns before `failed` is emitted and `stop` can
            // still cancel it.
            _loading = Runtime::current().timers.after(0s, [this] { fail("no web address"); });
            return;
        }
        _loading = Runtime::current().devices.http->send(
            {.url = url, .maxBytes = MAX_PAGE_BYTES, .timeout = PAGE_TIMEOUT},
            [this, url](const HttpResponse& response) {
                if (response.error) {
                    fail(response.error->text);
                } else {
                    show(response.body, url, noStyleSheets);
                }
            });
    }

    void fail(std::string_view reason) {
        log::trace("The page did not load: {}", reason);
        failed.emit();
    }

    void show(const std::string& html, std::string url, HtmlPage::StyleSheets styleSheets) {
        _url = std::move(url);
        content().removeChildren();
        _page = content().add<HtmlPage>(html, _font, viewport(), std::move(styleSheets));
        // Undoes the division in `viewport`: at scale 2, a view 720 wide lays the page out at 360
        // and shows it at 720 again.
        _page->setScale(pixelsPerCssPixel());
        scrollTo(0);
    }

    void fitPage() {
        if (_page) {
            _page->setViewport(viewport());
            // Asked for anew, since the new layout may have changed the page's height.
            scrollTo(scrollPosition());
        }
    }

    [[nodiscard]] Size viewport() const {
        const Rect area = localBounds();
        return {area.width / pixelsPerCssPixel(), area.height / pixelsPerCssPixel()};
    }

    std::string _font;
    std::string _url;
    // Null until the first page or notice is shown.
    std::shared_ptr<HtmlPage> _page;
    std::optional<std::string> _pressedLink;
    Handle _loading;
};

} // namespace

std::shared_ptr<WebView> LitehtmlWebViewFactory::create(std::string font) {
    return std::make_shared<LitehtmlWebView>(std::move(font));
}

} // namespace platform
