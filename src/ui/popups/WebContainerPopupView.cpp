#include "ui/popups/WebContainerPopupView.h"

#include "media/LocaleManager.h"
#include "platform/core/Log.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WebView.h"

#include <cmath>

namespace belote {
namespace {

namespace fs = std::filesystem;
using platform::Display;
using platform::Runtime;

constexpr const char* PAGES_FOLDER = "webviews";
/// In design points: around the close button, and above the banner.
constexpr double MARGIN = 10;

/// A fresh copy of the pages among the user's files; the installed ones when none can be made.
fs::path pagesFolder() {
    const platform::RuntimeOptions& options = Runtime::current().options;
    fs::path installed = options.applicationDir / PAGES_FOLDER;
    fs::path copy = options.dataDir / PAGES_FOLDER;
    try {
        // The data folder may be the application's own, whose pages must not be removed.
        if (!exists(copy) || !equivalent(installed, copy)) {
            create_directories(options.dataDir);
            remove_all(copy);
            fs::copy(installed, copy, fs::copy_options::recursive);
        }
        return copy;
    } catch (const fs::filesystem_error& failure) {
        platform::log::error("The pages could not be copied: {}", failure.what());
        return installed;
    }
}

} // namespace

void WebContainerPopupView::createBackground(double bannerHeight) {
    addChild(shade(1));
    const double margin = points(MARGIN);
    _closeButton = addChild(gameButton("webview_btn_close"));
    _closeButton->setPosition({currentStageWidth() - _closeButton->width() - margin, margin});

    const Display& display = Display::current();
    const auto pixels = [&](double units) {
        return std::round(units * display.stage().contentScale);
    };
    _webView = Runtime::current().devices.webViews->create(FontName::CenturyGothic);
    _webView->y = pixels(_closeButton->bounds().bottom() + margin);
    _webView->setSize(display.nativeLayer().size.width,
                      pixels(currentStageHeight() - bannerHeight - margin) - _webView->y);
    _failure = _webView->failed.connect(
        [this] { showNotice(LocaleManager::getString("web_page_unavailable")); });
}

void WebContainerPopupView::showLocalPage(const std::string& page) {
    showWebPage("file://" + (pagesFolder() / page).string());
}

void WebContainerPopupView::showWebPage(const std::string& url) {
    shownWebView().load(url);
}

void WebContainerPopupView::showNotice(const std::string& text) {
    shownWebView().showNotice(text);
}

void WebContainerPopupView::hideWebPage() {
    if (const auto webView = std::exchange(_webView, nullptr)) {
        _failure.cancel();
        webView->stop();
        webView->removeFromParent(true);
    }
}

platform::WebView& WebContainerPopupView::shownWebView() {
    // Beneath the advertisements and the dialogs, which share the layer.
    Display::current().nativeLayer().addChildAt(_webView, 0);
    return *_webView;
}

} // namespace belote
