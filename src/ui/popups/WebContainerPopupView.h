// The web-page popup: a black screen with a close button, and a web view on the native layer.
#pragma once

#include "ui/base/PopupView.h"

namespace platform {
class WebView;
}

namespace belote {

class IWebContainerPopupView : public virtual IPopupView {
public:
    /// Also makes the web view, which is not shown yet. It will end above the banner's strip.
    virtual void createBackground(double bannerHeight) = 0;

    /// Takes the file name of a page that ships with the application.
    virtual void showLocalPage(const std::string& page) = 0;
    virtual void showWebPage(const std::string& url) = 0;
    virtual void showNotice(const std::string& text) = 0;

    /// Ends the web view, for good. It lies above the whole stage, so it must go with the popup.
    virtual void hideWebPage() = 0;

    [[nodiscard]] virtual Button& closeOwnButton() const = 0;
};

class WebContainerPopupView : public PopupView, public virtual IWebContainerPopupView {
public:
    void createBackground(double bannerHeight) override;
    void showLocalPage(const std::string& page) override;
    void showWebPage(const std::string& url) override;
    void showNotice(const std::string& text) override;
    void hideWebPage() override;

    [[nodiscard]] Button& closeOwnButton() const override { return *_closeButton; }

private:
    platform::WebView& shownWebView();

    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<platform::WebView> _webView;
    platform::Handle _failure;
};

} // namespace belote
