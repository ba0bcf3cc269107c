// A page of HTML on the native layer. It runs no scripts and has no forms.
#pragma once

#include "platform/controls/ScrollView.h"

namespace platform {

/// Sized in screen pixels. A tapped link to a web address goes to `System::openLink`.
class WebView : public ScrollView {
public:
    /// Shows a web page, or a local one: "file://" followed by its path as it stands. A local page
    /// may use the style sheets of its own folder; a web page may use no local file.
    virtual void load(const std::string& url) = 0;

    /// Gives up the page that is on its way, if there is one.
    virtual void stop() = 0;

    /// Shows a plain text in place of a page.
    virtual void showNotice(const std::string& text) = 0;

    /// The page did not come. Never raised before `load` has returned.
    Signal<> failed;
};

class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    /// A blank view that sets all text in the font registered under that short name.
    [[nodiscard]] virtual std::shared_ptr<WebView> create(std::string font) = 0;
};

} // namespace platform
