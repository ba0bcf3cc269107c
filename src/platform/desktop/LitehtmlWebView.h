// Web views whose pages are laid out by litehtml and drawn by the display.
#pragma once

#include "platform/runtime/WebView.h"

namespace platform {

class LitehtmlWebViewFactory : public WebViewFactory {
public:
    [[nodiscard]] std::shared_ptr<WebView> create(std::string font) override;
};

} // namespace platform
